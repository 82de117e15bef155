/*
 * Tests the point in the object's local space, so the box turns and scales with its object.
 */
#include "engine/world2d/BoxCollider2D.h"

#include "engine/scene/Transform.h"

namespace Vexo::Engine {

bool BoxCollider2D::OverlapPoint(Vector2 world) const {
    const Vector2 local = GetTransform().InverseTransformPoint(world) - Offset();
    return std::fabs(local.x) <= size_.x * 0.5f && std::fabs(local.y) <= size_.y * 0.5f;
}

}  // namespace Vexo::Engine
