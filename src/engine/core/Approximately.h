#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vexo::Engine {

// Whether two floats are equal but for rounding: their distance is below a millionth of the
// larger one, or below eight times the smallest positive float near zero. Progress bars count
// as full, or as showing their target, by this test.
inline bool Approximately(float a, float b) {
    return std::abs(b - a) < std::max(0.000001f * std::max(std::abs(a), std::abs(b)),
                                      8.0f * std::numeric_limits<float>::denorm_min());
}

}  // namespace Vexo::Engine
