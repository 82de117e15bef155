#pragma once

#include <initializer_list>
#include <vector>

namespace Vexo::Engine {

// One key of a curve: a value at a time, with the slopes on its two sides.
struct CurveKey {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// A smooth curve through its keys: cubic Hermite between two keys, using the out tangent of
// the first and the in tangent of the second. Before the first key and after the last it
// holds their values. A curve without keys is 0 everywhere.
class Curve {
public:
    Curve() = default;
    Curve(std::initializer_list<CurveKey> keys);

    // Keeps the keys sorted by time; answers the index of the new key.
    std::size_t AddKey(CurveKey key);
    const std::vector<CurveKey>& Keys() const { return keys_; }

    float Evaluate(float time) const;

private:
    std::vector<CurveKey> keys_;
};

}  // namespace Vexo::Engine

namespace Vexo {
using Engine::Curve;
using Engine::CurveKey;
}  // namespace Vexo
