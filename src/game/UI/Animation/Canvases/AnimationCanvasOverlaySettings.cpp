#include "game/UI/Animation/Canvases/AnimationCanvasOverlaySettings.h"

#include "engine/tween/SceneTweens.h"
#include "game/UI/Animation/Base/MissingReference.h"
#include "game/UI/Animation/Canvases/CanvasAnimationSteps.h"

namespace Vexo {

Task<void> AnimationCanvasOverlaySettings::AfterCanvasEnabled() {
    const auto tag = CanvasAnimationSteps::Tag(*this);
    // A hide stopped half-way leaves the buttons where they are, and they slide back from
    // there; a show from rest starts from the hidden place.
    const bool interrupted = Tweens::Kill(tag, false) > 0;
    Require(backgroundImage.Get(), Name, "backgroundImage").SetEnabled(true);
    auto& buttons = Require(buttonRoot.Get(), Name, "buttonRoot");
    if (!interrupted) buttons.SetAnchoredPosition(positionHidden);
    const Tween slide =
        Engine::TweenAnchorPos(buttons, positionShown, timeToShow).SetEase(Ease::OutQuad).SetId(tag);
    co_await slide.AwaitCompletion();
}

Task<void> AnimationCanvasOverlaySettings::BeforeCanvasDisabled() {
    if (SkipDisableAnimation()) co_return;
    const auto tag = CanvasAnimationSteps::Tag(*this);
    Tweens::Kill(tag, false);
    auto& buttons = Require(buttonRoot.Get(), Name, "buttonRoot");
    const Tween slide =
        Engine::TweenAnchorPos(buttons, positionHidden, timeToHide).SetEase(Ease::Linear).SetId(tag);
    co_await slide.AwaitCompletion();
    // A hide stopped by a new show has not hidden anything: it must not let the canvas go off.
    if (!slide.IsComplete()) throw OperationCanceled();
}

}  // namespace Vexo
