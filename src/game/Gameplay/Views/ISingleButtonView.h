#pragma once

#include <string>
#include <string_view>

#include "engine/async/Task.h"

namespace Vexo {

// A popup with a message and one button, as its controller drives it.
class ISingleButtonView {
public:
    virtual ~ISingleButtonView() = default;

    // Puts the text into the message label when the view has one.
    virtual void SetText(const std::string& text) = 0;
    // Ends at the next click of the button.
    virtual Task<void> OnOK(CancellationToken token) = 0;
    // One-shot: the next hide of the popup ends at once, without its animation. A popup
    // without a hide animation has nothing to skip.
    virtual void SetSkipNextDisable(bool) {}
};

}  // namespace Vexo
