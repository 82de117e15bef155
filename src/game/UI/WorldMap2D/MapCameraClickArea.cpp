/*
 * Registers a blocker with the map camera control when its object is enabled and takes it off
 * again when disabled. The control found is remembered, so both calls reach the same one.
 */
#include "game/UI/WorldMap2D/MapCameraClickArea.h"

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace Vexo {

void MapCameraControlBlocker::OnEnable() {
    if (!mapCameraControl) {
        for (Engine::Scene* scene : Engine::SceneManager::Main().LoadedScenes()) {
            for (const auto& root : scene->Roots()) {
                if (auto* control = root->GetComponentInChildren<MapCameraControl>(true)) {
                    mapCameraControl = control;
                    break;
                }
            }
            // The inner break leaves only the roots of one scene; this one ends the search over
            // scenes.
            if (mapCameraControl) break;
        }
    }
    if (auto* control = mapCameraControl.Get()) control->AddBlocker(this);
}

void MapCameraControlBlocker::OnDisable() {
    if (auto* control = mapCameraControl.Get()) control->RemoveBlocker(this);
}

std::string MapCameraControlBlocker::ToString() const {
    return Owner().Name() + " (MapCameraControlBlocker)";
}

}  // namespace Vexo
