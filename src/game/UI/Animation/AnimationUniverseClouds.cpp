/*
 * Swings a cloud sideways for ever between two points at equal distance from where it stood when
 * Play was called, until Stop kills the tween.
 */
#include "game/UI/Animation/AnimationUniverseClouds.h"

#include "engine/random/Random.h"
#include "engine/tween/SceneTweens.h"

namespace Vexo {

void AnimationUniverseClouds::Play() {
    OnPlay->Raise();
    // Throws MissingReferenceException if the object has no RectTransform; OnPlay has been raised
    // by then.
    auto& rect = Own(rect_, "RectTransform");
    const bool fromLeft = Engine::Random::Shared().Value() < 0.5f;
    const float shift = fromLeft ? -xRange : xRange;
    Engine::Vector2 position = rect.AnchoredPosition();
    position.x += shift;
    rect.SetAnchoredPosition(position);
    // Position already includes the shift, so twice the shift is taken off to reach the far side.
    // Standing at 100 with xRange 40 and starting left, the cloud jumps to 60 and swings to 140
    // and back.
    Engine::TweenAnchorPosX(rect, position.x - 2.0f * shift, time)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Yoyo)
        .SetId(AnimationId());
}

void AnimationUniverseClouds::Stop() {
    Tweens::Kill(AnimationId(), false);
}

}  // namespace Vexo
