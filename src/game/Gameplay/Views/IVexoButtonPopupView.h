#pragma once

#include <string_view>

#include "engine/async/Task.h"

namespace Vexo {

// The finishing-move offer between rounds: the button that slides in and a full-screen button
// behind it.
class IVexoButtonPopupView {
public:
    static constexpr std::string_view Name = "VexoButtonPopupView";

    virtual ~IVexoButtonPopupView() = default;

    // Ends at a click of the finishing-move button.
    virtual Task<void> OnVexo(CancellationToken token) = 0;
    // Ends at a click beside it.
    virtual Task<void> OnCancel(CancellationToken token) = 0;
    // Plays the show animation, then waits until the token is cancelled.
    virtual Task<void> Show(CancellationToken token) = 0;
    virtual Task<void> Hide(CancellationToken token) = 0;
};

}  // namespace Vexo
