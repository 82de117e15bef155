#pragma once

#include <string_view>

#include "engine/templates/TemplateFields.h"
#include "game/UI/Views/BaseSingleButtonView.h"

namespace Vexo {

// Asks the player to confirm leaving the screen: OK leaves, a close button stays.
class QuitConfirmationPopup final
    : public Engine::TemplateComponent<QuitConfirmationPopup, BaseTwoButtonView> {
public:
    static constexpr std::string_view Name = "QuitConfirmationPopup";

    QuitConfirmationPopup() = default;
    QuitConfirmationPopup(const QuitConfirmationPopup&) = default;
};

}  // namespace Vexo
