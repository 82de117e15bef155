#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "engine/scene/Object.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Framework/View.h"

namespace Vexo {

// The desktop demonstration store's own card: what would be bought and for how much, that no
// real payment happens, and Buy / Cancel. Shown over everything, as a platform's sheet is.
class StoreConfirmCardView final : public Engine::TemplateComponent<StoreConfirmCardView, View> {
public:
    static constexpr std::string_view Name = "StoreConfirmCardView";

    Engine::Ref<Engine::Text> titleText;
    Engine::Ref<Engine::Text> priceText;
    Engine::Ref<Engine::Button> buyButton;
    Engine::Ref<Engine::Button> cancelButton;

    static auto TemplateFields() {
        return VEXO_TEMPLATE_FIELDS(StoreConfirmCardView, titleText, priceText, buyButton, cancelButton);
    }

    void Show(const std::string& title, const std::string& price);
    // True at a click of Buy, false at a click of Cancel.
    Task<bool> AnswerAsync(CancellationToken token);

    // Lets the desktop store ask the player through this card; a card that cannot be shown
    // answers Cancel.
    static void RegisterWithDesktopStore();

    StoreConfirmCardView() = default;
    StoreConfirmCardView(const StoreConfirmCardView&) = default;
};

}  // namespace Vexo
