#pragma once

#include <cstdint>
#include <string_view>

#include "engine/async/Task.h"

namespace Vexo {

// Which slides of the rules a slideshow tells: all of them, or only those of one step. The
// slides component names it Slides::ShowMode.
enum class SlidesShowMode : std::uint8_t { All = 0, Step1 = 1, Step2 = 2 };

// The rules slideshow as its controller drives it.
class IRulesPopupView {
public:
    static constexpr std::string_view Name = "RulesPopupView";

    virtual ~IRulesPopupView() = default;

    // Shows the first slide of the mode's range.
    virtual void ShowWithMode(SlidesShowMode mode) = 0;
    // Ends at the back button's next click.
    virtual Task<void> BackAsync(CancellationToken token) = 0;
    // Ends when the player presses next on the last slide of the range.
    virtual Task<void> WaitForLastSlide(CancellationToken token) = 0;
};

}  // namespace Vexo
