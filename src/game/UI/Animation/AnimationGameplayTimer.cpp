/*
 * Switches the countdown between two fixed poses and turns a pulsing halo on or off. Callers drive
 * it through SetIsTilted and SetHalo, while Stop brings both back to normal and clears IntTime.
 */
#include "game/UI/Animation/AnimationGameplayTimer.h"

#include <string>

#include "engine/tween/SceneTweens.h"
#include "game/Debug.h"

namespace Vexo {

// The pose is applied at once, without a tween; the rotation is about Z only and the scale is the
// same on all axes.
void AnimationGameplayTimer::SetIsTilted(bool tilted) {
    isTilted_ = tilted;
    if (auto* timer = timerObj.Get()) {
        timer->SetAnchoredPosition(tilted ? anchorPosTilted : anchorPosNormal);
        timer->SetLocalRotation(
            Engine::Quaternion::FromEuler({0.0f, 0.0f, tilted ? rotationTilted : rotationNormal}));
        const float scale = tilted ? scaleTilted : scaleNormal;
        timer->SetLocalScale({scale, scale, scale});
    }
}

void AnimationGameplayTimer::SetHalo(bool on) {
    // Repeating the same value must not restart the pulse. The first call gets past this even with
    // false, since no value is held yet, and so hides the halo.
    if (halo_.has_value() && *halo_ == on) return;
    halo_ = on;
    auto* halo = haloImage.Get();
    if (halo == nullptr) return;
    // The old pulse has to go before the scale is reset, or it would keep overwriting the zero.
    Tweens::KillTarget(halo, false);
    halo->SetLocalScale(Engine::Vector3::Zero());
    if (on) {
        // Grows from 0 to 0.8 in 0.39 s and shrinks back in the same time, until the next change
        // kills it.
        Engine::TweenScale(*halo, 0.8f, 0.39)
            .SetLoops(-1, LoopType::Yoyo)
            .SetEase(Ease::InOutSine)
            .SetId(AnimationId());
    }
}

void AnimationGameplayTimer::Play() {
    Debug::Log("[" + std::string(Name) + "] There is no default *Play* mode.");
    OnPlay->Raise();
}

void AnimationGameplayTimer::Stop() {
    IntTime.reset();
    SetIsTilted(false);
    SetHalo(false);
}

}  // namespace Vexo
