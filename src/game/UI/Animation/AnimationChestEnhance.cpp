/*
 * Plays a two-step scale bump on the component's own transform, as a sequence tagged with
 * AnimationId() so that Stop can find and kill it.
 */
#include "game/UI/Animation/AnimationChestEnhance.h"

#include "engine/tween/SceneTweens.h"

namespace Vexo {

namespace {
// Added on the way up and taken off again on the way down: a scale of 1.0 goes to 1.1 and back to
// 1.0, in 0.5 s over both steps.
constexpr float Bump = 0.1f;
constexpr double StepSeconds = 0.25;
}  // namespace

Tween AnimationChestEnhance::PlayTween() {
    auto& transform = GetTransform();
    auto sequence = Tweens::NewSequence();
    sequence.Append(Engine::TweenScaleBy(transform, {Bump, Bump, Bump}, StepSeconds).SetEase(Ease::Linear));
    // The exact opposite of the first step, so a completed bump leaves no net change even if
    // something else altered the scale meanwhile.
    sequence.Append(
        Engine::TweenScaleBy(transform, {-Bump, -Bump, -Bump}, StepSeconds).SetEase(Ease::Linear));
    // The id goes on the sequence as a whole; without it the kill in Stop would find nothing.
    sequence.SetId(AnimationId());
    return sequence;
}

void AnimationChestEnhance::Stop() {
    // False means the sequence is not completed first, so whatever part of the bump is applied at
    // that moment remains.
    Tweens::Kill(AnimationId(), false);
}

}  // namespace Vexo
