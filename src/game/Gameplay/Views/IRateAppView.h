#pragma once

#include <string_view>

#include "game/Gameplay/Views/ISingleButtonView.h"

namespace Vexo {

// The rate-app prompt: its message, OK (rate now) and the buttons that close it.
class IRateAppView : public ISingleButtonView {
public:
    static constexpr std::string_view Name = "RateAppView";

    // Ends at the first click of any close button.
    virtual Task<void> OnClose(CancellationToken token) = 0;
};

}  // namespace Vexo
