/*
 * Turns the component's own transform round its Z axis with an endlessly looping tween, which Stop
 * kills by AnimationId().
 */
#include "game/UI/Animation/AnimationSpin.h"

#include "engine/tween/SceneTweens.h"

namespace Vexo {

void AnimationSpin::Play() {
    OnPlay->Raise();
    Engine::Transform& transform = GetTransform();
    // Every Play starts from no rotation, whatever angle the last Stop left.
    transform.SetLocalRotation(Engine::Quaternion::Identity());
    Engine::TweenLocalTurnZ(transform, -360.0f, turnSeconds)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Restart)
        .SetId(AnimationId());
}

void AnimationSpin::Stop() {
    Tweens::Kill(AnimationId(), false);
}

}  // namespace Vexo
