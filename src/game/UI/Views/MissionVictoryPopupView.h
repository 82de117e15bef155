#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Button.h"
#include "game/Framework/View.h"

namespace Vexo {

// The congratulations after a mission was won or bought.
class MissionVictoryPopupView final : public Engine::TemplateComponent<MissionVictoryPopupView, View> {
public:
    static constexpr std::string_view Name = "MissionVictoryPopupView";

    std::vector<Engine::Ref<Engine::Button>> close;

    static auto TemplateFields() { return VEXO_TEMPLATE_FIELDS(MissionVictoryPopupView, close); }

    MissionVictoryPopupView() = default;
    MissionVictoryPopupView(const MissionVictoryPopupView&) = default;

    // Ends at the first click on any close button.
    Task<void> OnCloseAsync(CancellationToken token);
};

}  // namespace Vexo
