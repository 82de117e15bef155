/*
 * Puts the letter window at its shown position in one step when its canvas comes on, and slides it
 * to the hidden position before the canvas goes off.
 */
#include "game/UI/Animation/Canvases/AnimationCanvasLetterSelectView.h"

#include "engine/tween/SceneTweens.h"
#include "game/UI/Animation/Base/MissingReference.h"

namespace Vexo {

Task<void> AnimationCanvasLetterSelectView::AfterCanvasEnabled() {
    Require(mainWindow.Get(), Name, "mainWindow").SetAnchoredPosition(positionShown);
    // With nothing to await, co_return is what makes this body a coroutine.
    co_return;
}

Task<void> AnimationCanvasLetterSelectView::BeforeCanvasDisabled() {
    if (SkipDisableAnimation()) co_return;
    auto& window = Require(mainWindow.Get(), Name, "mainWindow");
    const Tween slide = Engine::TweenAnchorPos(window, positionHidden, timeToHide).SetEase(Ease::InQuad);
    co_await slide.AwaitCompletion();
}

}  // namespace Vexo
