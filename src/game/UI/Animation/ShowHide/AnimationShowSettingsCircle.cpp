/*
 * Grows the circle from scale 0 and starts the chained shows at staggered times in the same
 * sequence, which Stop finishes by id.
 */
#include "game/UI/Animation/ShowHide/AnimationShowSettingsCircle.h"

#include "engine/scene/Transform.h"
#include "engine/tween/SceneTweens.h"

namespace Vexo {

Tween AnimationShowSettingsCircle::PlayTween() {
    auto& transform = GetTransform();
    transform.SetLocalScale(Engine::Vector3::Zero());
    auto sequence = Tweens::NewSequence();
    sequence.Insert(0.0, Engine::TweenScale(transform, 1.0f, timeToScale).SetEase(Ease::OutBack));
    for (std::size_t k = 0; k < chainedAnimations.size(); ++k) {
        if (auto* item = chainedAnimations[k].Get()) {
            // With a delay of 0.2 and a gap of 0.1, entry 2 starts at 0.4; a missing entry leaves
            // its slot empty.
            sequence.Insert(delayBeforeChained + static_cast<double>(k) * delayInbetweenChained,
                            item->PlayAsTween());
        }
    }
    sequence.SetId(AnimationId());
    return sequence;
}

void AnimationShowSettingsCircle::Stop() {
    Tweens::Kill(AnimationId(), true);
}

}  // namespace Vexo
