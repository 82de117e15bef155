/*
 * Locks the canvas group, then shrinks the transform to 0 in one sequence that Stop can finish by
 * its id.
 */
#include "game/UI/Animation/ShowHide/AnimationHideWithScale.h"

#include "engine/tween/SceneTweens.h"

namespace Vexo {

Tween AnimationHideWithScale::PlayTween() {
    Engine::Ref<Engine::CanvasGroup> locked(&Own(group_, "CanvasGroup"));
    auto sequence = Tweens::NewSequence();
    sequence.AppendCallback([locked] {
        if (auto* g = locked.Get()) g->SetInteractable(false);
    });
    // The callback takes no time, so the shrink still starts at 0.
    sequence.Append(Engine::TweenScale(GetTransform(), 0.0f, timeToScale).SetEase(Ease::InBack));
    sequence.SetId(AnimationId());
    return sequence;
}

void AnimationHideWithScale::Stop() {
    Tweens::Kill(AnimationId(), true);
}

}  // namespace Vexo
