/*
 * Slides the keyboard in and out, and lets its canvas group take input only after the show's slide
 * has ended.
 */
#include "game/UI/Animation/Canvases/AnimationCanvasPopupKeyboard.h"

#include "engine/tween/SceneTweens.h"
#include "game/UI/Animation/Base/MissingReference.h"

namespace Vexo {

Task<void> AnimationCanvasPopupKeyboard::AfterCanvasEnabled() {
    auto& keys = Require(root.Get(), Name, "root");
    auto& group = Require(interactableGroup.Get(), Name, "interactableGroup");
    keys.SetAnchoredPosition(positionHidden);
    // A hide that skips its animation returns before it locks the group, so the show locks it
    // itself.
    group.SetInteractable(false);
    Engine::Ref<Engine::CanvasGroup> unlock(&group);
    auto show = Tweens::NewSequence();
    show.Append(Engine::TweenAnchorPos(keys, positionShown, timeToShow).SetEase(Ease::OutQuad));
    // The Ref is looked up again when the slide ends, in case the group has gone by then.
    show.AppendCallback([unlock] {
        if (auto* g = unlock.Get()) g->SetInteractable(true);
    });
    co_await show.AwaitCompletion();
}

Task<void> AnimationCanvasPopupKeyboard::BeforeCanvasDisabled() {
    if (SkipDisableAnimation()) co_return;
    auto& keys = Require(root.Get(), Name, "root");
    // Locked before the slide starts, so no key can be pressed on the way out.
    Require(interactableGroup.Get(), Name, "interactableGroup").SetInteractable(false);
    const Tween slide = Engine::TweenAnchorPos(keys, positionHidden, timeToHide).SetEase(Ease::InQuad);
    co_await slide.AwaitCompletion();
}

}  // namespace Vexo
