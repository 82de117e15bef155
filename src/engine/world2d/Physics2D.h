#pragma once

#include <vector>

#include "engine/scene/Math.h"
#include "engine/world2d/Collider2D.h"

namespace Vexo::Engine {

// Point queries over the active, enabled colliders of the loaded scenes.
class Physics2D {
public:
    // The last hit in hierarchy order (the one drawn on top among equals), or nullptr.
    static Collider2D* OverlapPoint(Vector2 world);
    // Every hit, in hierarchy order.
    static std::vector<Collider2D*> OverlapPointAll(Vector2 world);
};

}  // namespace Vexo::Engine
