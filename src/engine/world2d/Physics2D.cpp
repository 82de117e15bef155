/*
 * Walks the loaded scenes from their roots and keeps the active, enabled colliders that contain
 * the point. The single-hit query builds that whole list and returns its last entry, or nullptr
 * when it is empty.
 */
#include "engine/world2d/Physics2D.h"

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/world2d/Collider2D.h"

namespace Vexo::Engine {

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
