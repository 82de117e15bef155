#include "game/UI/Modules/SettingsModuleView.h"

#include "engine/scene/SceneObject.h"
#include "game/UI/Animation/Base/CanvasAnimation.h"

namespace Vexo {

CanvasAnimation* SettingsModuleView::GetCanvasAnimation() {
    if (!*canvasAnimation_) *canvasAnimation_ = Engine::Ref<CanvasAnimation>(GetComponent<CanvasAnimation>());
    return canvasAnimation_->Get();
}

}  // namespace Vexo
