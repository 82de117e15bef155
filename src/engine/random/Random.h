#pragma once

#include <cstdint>
#include <random>

namespace Vexo::Engine {

// The game's one shared random generator. Seed it in tests for repeatable draws.
class Random {
public:
    explicit Random(std::uint32_t seed = std::random_device{}()) : engine_(seed) {}

    static Random& Shared();

    void Seed(std::uint32_t seed) { engine_.seed(seed); }

    // An integer in [minInclusive, maxExclusive); answers minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // A float in [0, 1].
    float Value();

private:
    std::mt19937 engine_;
};

}  // namespace Vexo::Engine
