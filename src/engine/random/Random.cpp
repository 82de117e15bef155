/*
 * Draws integers and floats from one mt19937 engine, so each draw moves the same sequence on and
 * the order of calls decides the results.
 */
#include "engine/random/Random.h"

namespace Vexo::Engine {

Random& Random::Shared() {
    static Random shared;
    return shared;
}

int Random::Range(int minInclusive, int maxExclusive) {
    // Returns before drawing, so an empty range leaves the sequence untouched.
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the minus one: Range(0, 3) draws 0, 1 or 2.
    std::uniform_int_distribution<long long> dist(minInclusive, static_cast<long long>(maxExclusive) - 1);
    return static_cast<int>(dist(engine_));
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

float Random::Value() {
    // 24 random bits give every float in [0, 1] on an even grid, both ends included.
    const std::uint32_t bits = engine_() >> 8;
    return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
}

}  // namespace Vexo::Engine
