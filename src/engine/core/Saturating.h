#pragma once

#include <cstdint>
#include <limits>

namespace Vexo::Engine {

// 32-bit game counters (stocks, rewards, refill counts) computed wide and pinned to the int
// range, so a huge reward or a garbage start date never wraps to a negative value.
constexpr int SaturateToInt(std::int64_t value) {
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

constexpr int SaturatingAdd(int a, int b) {
    return SaturateToInt(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(b));
}

// a + b * c, where b * c alone may already leave the int range.
constexpr int SaturatingMultiplyAdd(int a, std::int64_t b, int c) {
    constexpr std::int64_t limit = std::int64_t{1} << 32;
    if (c == 0) return a;
    if (b > limit || b < -limit) {
        // |b * c| >= 2^32 outweighs any int a: the sum lies beyond the range on b * c's side.
        const bool positive = (b > 0) == (c > 0);
        return positive ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    }
    return SaturateToInt(static_cast<std::int64_t>(a) + b * static_cast<std::int64_t>(c));
}

}  // namespace Vexo::Engine
