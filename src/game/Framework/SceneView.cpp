/*
 * Starts the scene load after the base Init, and its unload before the base Dispose.
 */
#include "game/Framework/SceneView.h"

#include "engine/async/Scheduler.h"

namespace Vexo {

void SceneView::Init() {
    View::Init();
    Async::Forget(subScene.LoadAsync(Engine::LoadSceneMode::Additive), Name);
}

void SceneView::Dispose() {
    Async::Forget(subScene.UnloadAsync(), Name);
    View::Dispose();
}

}  // namespace Vexo
