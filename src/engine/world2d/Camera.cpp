/*
 * Picks the camera in use and converts between scene units and screen pixels. Both point
 * conversions build on WorldToScreenMatrix, one through its inverse, so they agree on the same
 * mapping, which is recomputed from the current screen size at each call.
 */
#include "engine/world2d/Camera.h"

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Transform.h"

namespace Vexo::Engine {

Camera* Camera::Main() {
    for (Scene* scene : SceneManager::Main().LoadedScenes())
        for (const auto& root : scene->Roots())
            for (Camera* camera : root->GetComponentsInChildren<Camera>())
                if (camera->IsActiveAndEnabled()) return camera;
    return nullptr;
}

Affine2D Camera::WorldToScreenMatrix() const {
    // With a screen 1000 pixels high and a size of 5, one unit covers 1000 / (2 * 5) = 100 pixels.
    const float pixelsPerUnit = static_cast<float>(Screen::Height()) / (2.0f * orthographicSize_);
    const Vector3 position = GetTransform().Position();
    // Only the position counts here; the transform's rotation and scale do not affect the view.
    const Affine2D view = Affine2D::TRS({-position.x, -position.y}, 0.0f, Vector2::One());
    const Affine2D project = Affine2D::TRS(
        {static_cast<float>(Screen::Width()) * 0.5f, static_cast<float>(Screen::Height()) * 0.5f}, 0.0f,
        {pixelsPerUnit, pixelsPerUnit});
    return project * view;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector2 p = WorldToScreenMatrix().Apply(world.XY());
    return {p.x, p.y, world.z - GetTransform().Position().z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector2 p = WorldToScreenMatrix().Inverse().Apply(screen.XY());
    return {p.x, p.y, GetTransform().Position().z};
}

}  // namespace Vexo::Engine
