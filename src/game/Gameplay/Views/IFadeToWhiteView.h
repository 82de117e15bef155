#pragma once

#include <string_view>

namespace Vexo {

// The white fader between screens: its hide fades the screen to white over its duration.
class IFadeToWhiteView {
public:
    static constexpr std::string_view Name = "FadeToWhiteView";

    virtual ~IFadeToWhiteView() = default;

    virtual void SetDuration(float seconds) = 0;
};

}  // namespace Vexo
