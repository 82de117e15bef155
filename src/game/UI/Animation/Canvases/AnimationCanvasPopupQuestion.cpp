/*
 * Moves the question card with one anchored-position tween per hook, and each hook finishes when
 * its tween has completed.
 */
#include "game/UI/Animation/Canvases/AnimationCanvasPopupQuestion.h"

#include "engine/tween/SceneTweens.h"
#include "game/UI/Animation/Base/MissingReference.h"

namespace Vexo {

Task<void> AnimationCanvasPopupQuestion::AfterCanvasEnabled() {
    auto& card = Require(root.Get(), Name, "root");
    // Placed before the tween is made, so that a repeated show starts here and not where the last
    // hide left the card.
    card.SetAnchoredPosition(positionInitial);
    const Tween slide = Engine::TweenAnchorPos(card, positionShown, timeToShow).SetEase(Ease::OutQuad);
    co_await slide.AwaitCompletion();
}

Task<void> AnimationCanvasPopupQuestion::BeforeCanvasDisabled() {
    // Leaving here comes before the root check, so a skipped hide neither moves the card nor needs
    // root to be set.
    if (SkipDisableAnimation()) co_return;
    auto& card = Require(root.Get(), Name, "root");
    const Tween slide = Engine::TweenAnchorPos(card, positionHidden, timeToHide).SetEase(Ease::InQuad);
    co_await slide.AwaitCompletion();
}

}  // namespace Vexo
