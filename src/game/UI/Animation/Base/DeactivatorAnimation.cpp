/*
 * Hooks the switching-off to OnComplete once, when the component wakes.
 */
#include "game/UI/Animation/Base/DeactivatorAnimation.h"

#include "engine/scene/SceneObject.h"

namespace Vexo {

void DeactivatorAnimation::Awake() {
    // Capturing this is enough here, as OnComplete is a member of the same component and goes with
    // it.
    OnComplete->Subscribe([this] { Owner().SetActive(false); });
}

}  // namespace Vexo
