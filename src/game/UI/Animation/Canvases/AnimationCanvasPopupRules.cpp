/*
 * Builds the rules popup's show as a single sequence, with the window slide at 0, the items at
 * growing offsets and a last step that turns input on. The hide is a plain slide of the window.
 */
#include "game/UI/Animation/Canvases/AnimationCanvasPopupRules.h"

#include "engine/tween/SceneTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/UI/Animation/Base/MissingReference.h"

namespace Vexo {

Task<void> AnimationCanvasPopupRules::AfterCanvasEnabled() {
    auto& window = Require(windowRoot.Get(), Name, "windowRoot");
    window.SetAnchoredPosition(positionHidden);
    auto& group = Require(window.GetComponent<Engine::CanvasGroup>(), Name, "CanvasGroup of windowRoot");
    group.SetInteractable(false);

    auto show = Tweens::NewSequence();
    show.Insert(0.0, Engine::TweenAnchorPos(window, positionShown, timeToShow).SetEase(Ease::OutBack));
    // Offsets count from the start of the sequence: with a delay of 0.3 and a gap of 0.1, three
    // items start at about 0.3, 0.4 and 0.5.
    double offset = delayBeforeChained;
    for (const auto& entry : chainedShowAnimations) {
        auto& item = Require(entry.Get(), Name, "chainedShowAnimations");
        // Hides the item until its own tween begins; otherwise it would be visible at its old
        // scale during the wait.
        item.GetTransform().SetLocalScale(Engine::Vector3::Zero());
        show.Insert(offset, item.PlayAsTween());
        offset += delayInbetweenChained;
    }
    // The callback runs later, so it holds a Ref and checks it in case the group has gone by then.
    Engine::Ref<Engine::CanvasGroup> unlock(&group);
    show.AppendCallback([unlock] {
        if (auto* g = unlock.Get()) g->SetInteractable(true);
    });
    co_await show.AwaitCompletion();
}

Task<void> AnimationCanvasPopupRules::BeforeCanvasDisabled() {
    if (SkipDisableAnimation()) co_return;
    auto& window = Require(windowRoot.Get(), Name, "windowRoot");
    const Tween slide = Engine::TweenAnchorPos(window, positionHidden, timeToHide).SetEase(Ease::InBack);
    co_await slide.AwaitCompletion();
}

}  // namespace Vexo
