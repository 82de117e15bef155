#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace Vexo::Engine {

// A 2D shape for point queries (taps on the scene), placed by its object's transform.
class Collider2D : public Component {
public:
    Vector2 Offset() const { return offset_; }
    void SetOffset(Vector2 offset) { offset_ = offset; }
    // Whether a world point lies inside the shape.
    virtual bool OverlapPoint(Vector2 world) const = 0;

protected:
    Collider2D() = default;
    Collider2D(const Collider2D&) = default;

private:
    Vector2 offset_{};
};

}  // namespace Vexo::Engine
