#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace Vexo::Engine {

// Place, turn and size of a scene object relative to its parent. World space is the screen in
// pixels with y up for everything under a canvas (the canvas root carries the canvas scale),
// and scene units for everything a camera looks at.
class Transform : public ComponentOf<Transform> {
public:
    static constexpr Kind ClassKind = KindTransform;
    static constexpr std::string_view Name = "Transform";

    Transform* Parent() const;

    virtual Vector3 LocalPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vector3 position) { localPosition_ = position; }
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation) { localRotation_ = rotation; }
    // The local turn about z in degrees.
    float LocalAngle() const { return localRotation_.EulerZ(); }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale) { localScale_ = scale; }

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector2 LossyScale() const { return LocalToWorld().LossyScale(); }

    Affine2D LocalMatrix() const;
    Affine2D LocalToWorld() const;
    Affine2D WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vector2 TransformPoint(Vector2 local) const { return LocalToWorld().Apply(local); }
    Vector2 InverseTransformPoint(Vector2 world) const { return WorldToLocal().Apply(world); }

    // Forwarded to the object's hierarchy, for code that thinks in transforms.
    std::size_t ChildCount() const;
    Transform* GetChild(std::size_t index) const;
    void SetParent(Transform* parent, bool worldPositionStays = true);

    Transform() = default;
    Transform(const Transform&) = default;

protected:
    std::uint32_t EngineKinds() const override { return KindTransform; }

    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_ = Vector3::One();
};

}  // namespace Vexo::Engine
