/*
 * Slides the achievements window between its hidden and shown vertical insets, in on show and out
 * on hide, waiting for the slide to end.
 */
#include "game/UI/Animation/Canvases/AnimationCanvasPopupAchievements.h"

#include "game/UI/Animation/Base/MissingReference.h"
#include "game/UI/Animation/Canvases/CanvasAnimationSteps.h"

namespace Vexo {

Task<void> AnimationCanvasPopupAchievements::AfterCanvasEnabled() {
    auto& window = Require(windowRoot.Get(), Name, "windowRoot");
    // Both ends of the slide are passed in, so the show starts from vOffsetsHidden wherever an
    // earlier slide left the window.
    const Tween slide = CanvasAnimationSteps::InsetSlide(window, vOffsetsHidden, vOffsetsShown, timeToShow)
                            .SetEase(Ease::OutBack);
    co_await slide.AwaitCompletion();
}

Task<void> AnimationCanvasPopupAchievements::BeforeCanvasDisabled() {
    if (SkipDisableAnimation()) co_return;
    auto& window = Require(windowRoot.Get(), Name, "windowRoot");
    const Tween slide = CanvasAnimationSteps::InsetSlide(window, vOffsetsShown, vOffsetsHidden, timeToHide)
                            .SetEase(Ease::InBack);
    co_await slide.AwaitCompletion();
}

}  // namespace Vexo
