/*
 * Fades the graphic to alpha 0 under the animation's id, the handle by which Stop finishes the
 * fade early.
 */
#include "game/UI/Animation/ShowHide/AnimationHideGraphic.h"

#include "engine/tween/SceneTweens.h"

namespace Vexo {

Tween AnimationHideGraphic::PlayTween() {
    return Engine::TweenAlpha(Own(graphic_, "Graphic"), 0.0f, timeToFade)
        .SetEase(Ease::InQuad)
        .SetId(AnimationId());
}

void AnimationHideGraphic::Stop() {
    Tweens::Kill(AnimationId(), true);
}

}  // namespace Vexo
