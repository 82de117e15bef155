/*
 * Tests points against boxes and circles and gathers the hits across the loaded scenes.
 * OverlapPointAll asks each active, enabled collider through the virtual OverlapPoint, and the
 * single-hit query takes the last entry of that list.
 */
#include "engine/world2d/Collider2D.h"

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Vexo::Engine {

bool BoxCollider2D::OverlapPoint(Vector2 world) const {
    const Vector2 local = GetTransform().InverseTransformPoint(world) - Offset();
    // Edges count as inside: a size of 2 x 1 accepts x from -1 to 1 and y from -0.5 to 0.5.
    return std::fabs(local.x) <= size_.x * 0.5f && std::fabs(local.y) <= size_.y * 0.5f;
}

bool CircleCollider2D::OverlapPoint(Vector2 world) const {
    // The radius follows the larger of the object's scales, as a circle stays round.
    const Affine2D m = GetTransform().LocalToWorld();
    const Vector2 scale = m.LossyScale();
    const Vector2 centre = m.Apply(Offset());
    // Absolute values keep the radius positive under mirroring: scale (-2, 1) with radius 0.5
    // gives 1.
    const float r = radius_ * std::max(std::fabs(scale.x), std::fabs(scale.y));
    return (world - centre).Length() <= r;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 world) {
    std::vector<Collider2D*> hits;
    for (Scene* scene : SceneManager::Main().LoadedScenes())
        for (const auto& root : scene->Roots())
            for (Collider2D* c : root->GetComponentsInChildren<Collider2D>())
                if (c->IsActiveAndEnabled() && c->OverlapPoint(world)) hits.push_back(c);
    return hits;
}

Collider2D* Physics2D::OverlapPoint(Vector2 world) {
    const auto hits = OverlapPointAll(world);
    return hits.empty() ? nullptr : hits.back();
}

}  // namespace Vexo::Engine
