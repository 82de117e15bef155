/*
 * Puts the answer at anchorPosHidden, then eases it to anchorPosShown; the jump makes a replay
 * start from the same spot.
 */
#include "game/UI/Animation/ShowHide/AnimationShowAnswer.h"

#include "engine/tween/SceneTweens.h"

namespace Vexo {

Tween AnimationShowAnswer::PlayTween() {
    auto& rect = Own(rect_, "RectTransform");
    rect.SetAnchoredPosition(anchorPosHidden);
    return Engine::TweenAnchorPos(rect, anchorPosShown, timeToShow)
        .SetEase(Ease::OutQuad)
        .SetId(AnimationId());
}

void AnimationShowAnswer::Stop() {
    Tweens::Kill(AnimationId(), true);
}

}  // namespace Vexo
