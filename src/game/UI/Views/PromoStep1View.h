/*
 * Declares the host's video offer, used through IPromoStep1View: the caller sets the stage with
 * SetState and awaits the clicks that belong to it.
 */
#pragma once

#include <string_view>
#include <tuple>

#include "engine/scene/Object.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Framework/View.h"
#include "game/Gameplay/Views/IPromoStep1View.h"

namespace Vexo {

// The host offers a bonus for a video (watch or cancel), then tells what was won (continue).
class PromoStep1View final : public Engine::TemplateComponent<PromoStep1View, View>, public IPromoStep1View {
public:
    static constexpr std::string_view Name = IPromoStep1View::Name;

    Engine::Ref<Engine::Text> hostText;
    // Shown only in the watched stage, when watchAds and cancel are hidden.
    Engine::Ref<Engine::Button> continueButton;
    Engine::Ref<Engine::Button> watchAds;
    Engine::Ref<Engine::Button> cancel;

    static auto TemplateFields() {
        return VEXO_TEMPLATE_FIELDS(PromoStep1View, hostText, continueButton, watchAds, cancel);
    }

    Task<void> OnWatchAds(CancellationToken token) override;
    Task<void> OnCancel(CancellationToken token) override;
    Task<void> OnContinue(CancellationToken token) override;
    // False shows the offer, true the gain. The stage is not stored, so the buttons' active state
    // is the only trace of it.
    void SetState(bool isWatched) override;

    PromoStep1View() = default;
    PromoStep1View(const PromoStep1View&) = default;
};

}  // namespace Vexo
