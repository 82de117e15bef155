/*
 * Describes a box by its full width and height in local units, centred on the collider's offset.
 */
#pragma once

#include "engine/scene/Math.h"
#include "engine/world2d/Collider2D.h"

namespace Vexo::Engine {

class BoxCollider2D : public ComponentOf<BoxCollider2D, Collider2D> {
public:
    static constexpr std::string_view Name = "BoxCollider2D";
    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }
    bool OverlapPoint(Vector2 world) const override;

    BoxCollider2D() = default;
    BoxCollider2D(const BoxCollider2D&) = default;

private:
    // Full extents: 1 x 1 reaches 0.5 to either side of the centre.
    Vector2 size_{1.0f, 1.0f};
};

}  // namespace Vexo::Engine
