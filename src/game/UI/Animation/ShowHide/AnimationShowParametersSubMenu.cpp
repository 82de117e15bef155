/*
 * Slides the sub-menu in from hiddenX to x 0 with its canvas group locked, then unlocks it. The
 * sequence does the locking, while the unlocking hangs on OnComplete, which Awake subscribes to.
 */
#include "game/UI/Animation/ShowHide/AnimationShowParametersSubMenu.h"

#include "engine/tween/SceneTweens.h"

namespace Vexo {

void AnimationShowParametersSubMenu::Awake() {
    OnComplete->Subscribe([this] { Own(group_, "CanvasGroup").SetInteractable(true); });
}

Tween AnimationShowParametersSubMenu::PlayTween() {
    auto& rect = Own(rect_, "RectTransform");
    Engine::Ref<Engine::CanvasGroup> locked(&Own(group_, "CanvasGroup"));
    // Done before the sequence exists, so the slide starts from hiddenX; y is reset to 0 too.
    rect.SetAnchoredPosition({hiddenX, 0.0f});
    auto sequence = Tweens::NewSequence();
    sequence.AppendCallback([locked] {
        if (auto* g = locked.Get()) g->SetInteractable(false);
    });
    sequence.Insert(0.0, Engine::TweenAnchorPosX(rect, 0.0f, timeToMove).SetEase(Ease::OutBack));
    sequence.SetId(AnimationId());
    return sequence;
}

void AnimationShowParametersSubMenu::Stop() {
    Tweens::Kill(AnimationId(), true);
}

}  // namespace Vexo
