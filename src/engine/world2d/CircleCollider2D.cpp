#include "engine/world2d/CircleCollider2D.h"

#include "engine/scene/Transform.h"

namespace Vexo::Engine {

bool CircleCollider2D::OverlapPoint(Vector2 world) const {
    // The radius follows the larger of the object's scales, as a circle stays round.
    const Affine2D m = GetTransform().LocalToWorld();
    const Vector2 scale = m.LossyScale();
    const Vector2 centre = m.Apply(Offset());
    const float r = radius_ * std::max(std::fabs(scale.x), std::fabs(scale.y));
    return (world - centre).Length() <= r;
}

}  // namespace Vexo::Engine
