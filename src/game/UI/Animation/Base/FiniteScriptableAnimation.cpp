/*
 * Wraps the tween a derived class builds in PlayTween so that its start and completion raise this
 * component's events.
 */
#include "game/UI/Animation/Base/FiniteScriptableAnimation.h"

namespace Vexo {

void FiniteScriptableAnimation::Play() {
    (void)PlayAsTween();
}

Tween FiniteScriptableAnimation::PlayAsTween() {
    Tween tween = PlayTween();
    // The callbacks hold a reference and not a bare pointer, because the tween may outlive the
    // component; they then do nothing.
    Engine::Ref<FiniteScriptableAnimation> self(this);
    tween.OnStart([self] {
        if (auto* animation = self.Get()) animation->OnPlay->Raise();
    });
    tween.OnComplete([self] {
        if (auto* animation = self.Get()) animation->OnComplete->Raise();
    });
    return tween;
}

}  // namespace Vexo
