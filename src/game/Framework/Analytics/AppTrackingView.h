#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Button.h"
#include "game/Framework/View.h"

namespace Vexo {

// The game's own word before the system's tracking prompt: why the game asks, with a yes and
// one or more ways to close.
class AppTrackingView final : public Engine::TemplateComponent<AppTrackingView, View> {
public:
    static constexpr std::string_view Name = "AppTrackingView";

    Engine::Ref<Engine::Button> yesButton;
    std::vector<Engine::Ref<Engine::Button>> closeButtons;

    static auto TemplateFields() { return VEXO_TEMPLATE_FIELDS(AppTrackingView, yesButton, closeButtons); }

    // True when yes is clicked first, false when a close button is.
    Task<bool> ShowAsync();
};

}  // namespace Vexo
