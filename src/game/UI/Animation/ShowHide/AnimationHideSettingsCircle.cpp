/*
 * Shrinks the circle and plays the chained hides inside one sequence, so the id set on it at the
 * end lets Stop finish the lot.
 */
#include "game/UI/Animation/ShowHide/AnimationHideSettingsCircle.h"

#include "engine/tween/SceneTweens.h"

namespace Vexo {

Tween AnimationHideSettingsCircle::PlayTween() {
    // A show or hide of this circle still running is finished first.
    Tweens::Kill(AnimationId(), true);
    auto sequence = Tweens::NewSequence();
    sequence.Insert(delayBeforeScale,
                    Engine::TweenScale(GetTransform(), 0.0f, timeToScale).SetEase(Ease::InBack));
    // With delayBeforeChained 0.1 and delayInbetweenChained 0.05, entry 2 starts at 0.2. An entry
    // that is gone is skipped, but its time slot stays empty.
    for (std::size_t k = 0; k < chainedAnimations.size(); ++k) {
        if (auto* item = chainedAnimations[k].Get()) {
            sequence.Insert(delayBeforeChained + static_cast<double>(k) * delayInbetweenChained,
                            item->PlayAsTween());
        }
    }
    sequence.SetId(AnimationId());
    return sequence;
}

void AnimationHideSettingsCircle::Stop() {
    Tweens::Kill(AnimationId(), true);
}

}  // namespace Vexo
