/*
 * Moves a map marker and turns a tap on it into a click sound followed by an event carrying its
 * id; a tap on a non-clickable marker is only logged.
 */
#include "game/UI/WorldMap2D/MapClickableView.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/Debug.h"
#include "game/Framework/Services.h"
#include "game/Framework/Sound/ISoundSystem.h"

namespace Vexo {

void MapClickableView::SetPosition(Engine::Vector3 position) {
    GetTransform().SetPosition(position);
}

void MapClickableView::ReceiveClickEvent() {
    if (!isClickable_) {
        Debug::Log(Owner().Name() + " (id = " + id_ + ") - is clicked but it is not interactable");
        return;
    }
    Services::GetService<ISoundSystem>()->PlayClick();
    onClick_.Raise(id_);
}

}  // namespace Vexo
