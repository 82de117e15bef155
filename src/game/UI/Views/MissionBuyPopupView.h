/*
 * Declares a purchase popup that relies on MissionPurchaseView for its behaviour, overrides just
 * Init and adds no data or template fields of its own.
 */
#pragma once

#include <string_view>

#include "engine/templates/TemplateFields.h"
#include "game/UI/Views/MissionPurchaseView.h"

namespace Vexo {

// The purchase of the current mission.
class MissionBuyPopupView final : public Engine::TemplateComponent<MissionBuyPopupView, MissionPurchaseView> {
public:
    static constexpr std::string_view Name = "MissionBuyPopupView";

    MissionBuyPopupView() = default;
    MissionBuyPopupView(const MissionBuyPopupView&) = default;

    void Init() override;
};

}  // namespace Vexo
