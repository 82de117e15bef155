#pragma once

#include <string_view>

#include "game/Gameplay/Views/ISingleButtonView.h"

namespace Vexo {

// The error popup: a message and OK.
class IErrorsPopupView : public ISingleButtonView {
public:
    static constexpr std::string_view Name = "ErrorsPopupView";
};

}  // namespace Vexo
