/*
 * Works out world placement by walking up the object hierarchy, which SceneObject keeps; a
 * transform itself stores local values only. World reads recurse to the root, and world writes are
 * converted through the parent's inverse into local ones. Nothing is cached, so a read reflects
 * the ancestors' present values and costs a walk up the chain.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"

namespace Vexo::Engine {

Transform* Transform::Parent() const {
    SceneObject* parent = Owner().Parent();
    return parent != nullptr ? &parent->GetTransform() : nullptr;
}

Affine2D Transform::LocalMatrix() const {
    return Affine2D::TRS(LocalPosition().XY(), localRotation_.EulerZ(), localScale_.XY());
}

Affine2D Transform::LocalToWorld() const {
    const Transform* parent = Parent();
    // The parent's matrix stands on the left, so a point gets the local step first and the
    // ancestors' after it.
    return parent != nullptr ? parent->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

Vector3 Transform::Position() const {
    const Vector2 xy = LocalToWorld().Apply({0.0f, 0.0f});
    float z = 0.0f;
    // The 2D matrix carries no depth, so z is the plain sum of local z values, untouched by
    // rotation or scale.
    for (const Transform* t = this; t != nullptr; t = t->Parent()) z += t->LocalPosition().z;
    return {xy.x, xy.y, z};
}

void Transform::SetPosition(Vector3 position) {
    const Transform* parent = Parent();
    if (parent == nullptr) {
        SetLocalPosition(position);
        return;
    }
    const Vector2 local = parent->WorldToLocal().Apply(position.XY());
    // With the parent at z 5, a world z of 7 is stored as 2.
    SetLocalPosition({local.x, local.y, position.z - parent->Position().z});
}

Quaternion Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent != nullptr ? parent->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion rotation) {
    const Transform* parent = Parent();
    localRotation_ = parent != nullptr ? parent->Rotation().Inverse() * rotation : rotation;
}

std::size_t Transform::ChildCount() const {
    return Owner().ChildCount();
}

Transform* Transform::GetChild(std::size_t index) const {
    SceneObject* child = Owner().Child(index);
    return child != nullptr ? &child->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    Owner().SetParent(parent != nullptr ? &parent->Owner() : nullptr, worldPositionStays);
}

}  // namespace Vexo::Engine
