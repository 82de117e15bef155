#pragma once

#include <vector>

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

class BoxCollider2D : public ComponentOf<BoxCollider2D, Collider2D> {
public:
    static constexpr std::string_view Name = "BoxCollider2D";
    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }
    bool OverlapPoint(Vector2 world) const override;

    BoxCollider2D() = default;
    BoxCollider2D(const BoxCollider2D&) = default;

private:
    Vector2 size_{1.0f, 1.0f};
};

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

// Point queries over the active, enabled colliders of the loaded scenes.
class Physics2D {
public:
    // The last hit in hierarchy order (the one drawn on top among equals), or nullptr.
    static Collider2D* OverlapPoint(Vector2 world);
    // Every hit, in hierarchy order.
    static std::vector<Collider2D*> OverlapPointAll(Vector2 world);
};

}  // namespace Vexo::Engine
