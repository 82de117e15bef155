/*
 * Plays a sequence that locks the canvas group at its start and slides the menu's x to hiddenX;
 * Stop finishes it through the id.
 */
#include "game/UI/Animation/ShowHide/AnimationHideParametersSubMenu.h"

#include "engine/tween/SceneTweens.h"

namespace Vexo {

Tween AnimationHideParametersSubMenu::PlayTween() {
    auto& rect = Own(rect_, "RectTransform");
    Engine::Ref<Engine::CanvasGroup> locked(&Own(group_, "CanvasGroup"));
    auto sequence = Tweens::NewSequence();
    // The group may be gone when this runs, so it is held as a Ref and checked.
    sequence.AppendCallback([locked] {
        if (auto* g = locked.Get()) g->SetInteractable(false);
    });
    sequence.Insert(0.0, Engine::TweenAnchorPosX(rect, hiddenX, timeToMove).SetEase(Ease::InBack));
    sequence.SetId(AnimationId());
    return sequence;
}

void AnimationHideParametersSubMenu::Stop() {
    Tweens::Kill(AnimationId(), true);
}

}  // namespace Vexo
