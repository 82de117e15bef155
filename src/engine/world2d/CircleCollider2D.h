/*
 * Describes a circle by its radius in local units around the collider's offset; the overlap test
 * multiplies the radius by the object's larger absolute scale.
 */
#pragma once

#include "engine/scene/Math.h"
#include "engine/world2d/Collider2D.h"

namespace Vexo::Engine {

class CircleCollider2D : public ComponentOf<CircleCollider2D, Collider2D> {
public:
    static constexpr std::string_view Name = "CircleCollider2D";
    float Radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }
    bool OverlapPoint(Vector2 world) const override;

    CircleCollider2D() = default;
    CircleCollider2D(const CircleCollider2D&) = default;

private:
    float radius_ = 0.5f;
};

}  // namespace Vexo::Engine
