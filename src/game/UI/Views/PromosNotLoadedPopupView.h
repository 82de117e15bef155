/*
 * Declares the popup for promotions that are not loaded; it implements no gameplay interface, so
 * callers use the class itself.
 */
#pragma once

#include <string_view>
#include <tuple>

#include "engine/scene/Object.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Framework/View.h"

namespace Vexo {

// The notice that the shop's promotions have not loaded yet, with one button.
class PromosNotLoadedPopupView final : public Engine::TemplateComponent<PromosNotLoadedPopupView, View> {
public:
    static constexpr std::string_view Name = "PromosNotLoadedPopupView";

    Engine::Ref<Engine::Text> askText;
    Engine::Ref<Engine::Button> askButton;
    Engine::Ref<Engine::Text> askButtonText;

    static auto TemplateFields() {
        return VEXO_TEMPLATE_FIELDS(PromosNotLoadedPopupView, askText, askButton, askButtonText);
    }

    void Init() override;
    // Completes on a click on askButton and carries no value, as there is just one answer to give.
    Task<void> UserResponseAsync(CancellationToken token);

    PromosNotLoadedPopupView() = default;
    PromosNotLoadedPopupView(const PromosNotLoadedPopupView&) = default;
};

}  // namespace Vexo
