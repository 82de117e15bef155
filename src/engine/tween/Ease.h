#pragma once

#include <cstdint>
#include <string_view>

namespace Vexo::Engine {

// The standard easing curves. Each maps the linear progress t in [0, 1] of a tween to the
// progress of its value; back and elastic curves leave [0, 1] on the way.
enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    InElastic,
    OutElastic,
    InOutElastic,
};

// The overshoot of the back curves.
inline constexpr float BackOvershoot = 1.70158f;

// The eased progress for the linear progress `t` (clamped to [0, 1] first).
float Evaluate(Ease ease, float t);

std::string_view ToString(Ease ease);

}  // namespace Vexo::Engine
