/*
 * Both methods set the flag before they return an already completed task, so the change is visible
 * even without awaiting it.
 */
#include "game/Framework/Pooling/SceneObjectEnableDisableHandler.h"

#include "engine/scene/SceneObject.h"

namespace Vexo {

Task<void> SceneObjectEnableDisableHandler::Enable(Engine::SceneObject& obj) {
    obj.SetActive(true);
    return Task<void>::CompletedTask();
}

Task<void> SceneObjectEnableDisableHandler::Disable(Engine::SceneObject& obj) {
    obj.SetActive(false);
    return Task<void>::CompletedTask();
}

}  // namespace Vexo
