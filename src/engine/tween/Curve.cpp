/*
 * Keeps curve keys sorted by time and evaluates the curve between them. AddKey maintains the order
 * that the binary search in Evaluate relies on.
 */
#include "engine/tween/Curve.h"

#include <algorithm>
#include <cmath>

namespace Vexo::Engine {

Curve::Curve(std::initializer_list<CurveKey> keys) {
    for (const auto& key : keys) AddKey(key);
}

std::size_t Curve::AddKey(CurveKey key) {
    // A key at a time already taken goes behind the earlier one, so the curve can jump there.
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                               [](float t, const CurveKey& k) { return t < k.time; });
    return static_cast<std::size_t>(keys_.insert(at, key) - keys_.begin());
}

float Curve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (std::isnan(time) || time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;

    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const CurveKey& k) { return t < k.time; });
    // Past the range checks, time lies strictly inside the keys, so next is neither begin nor end.
    const CurveKey& b = *next;
    const CurveKey& a = *(next - 1);
    const float span = b.time - a.time;
    if (!(span > 0.0f)) return b.value;
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;  // a step

    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time, hence the factor span. Keys (0, 0) and (2, 10) with
    // flat tangents give 5 at time 1.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace Vexo::Engine
