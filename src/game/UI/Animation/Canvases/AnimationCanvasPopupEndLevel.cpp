/*
 * Runs the inherited window show with its stars added to the same sequence, and the inherited hide
 * without any star tweens of its own.
 */
#include "game/UI/Animation/Canvases/AnimationCanvasPopupEndLevel.h"

#include "engine/tween/SceneTweens.h"
#include "game/UI/Animation/Base/MissingReference.h"

namespace Vexo {

Task<void> AnimationCanvasPopupEndLevel::AfterCanvasEnabled() {
    for (std::size_t i = 0; i < stars.size(); ++i) {
        // Each star passes Require here, which is why the loop below can dereference it directly.
        Require(stars[i].Get(), Name, "stars").SetLocalScale(Engine::Vector3::Zero());
    }
    Sequence show = BuildShow(Name, Ease::Linear);
    const double spacing = static_cast<double>(timeToAnimateStar) + timeBetweenAnimatingStars;
    for (std::size_t i = 0; i < stars.size(); ++i) {
        // With timeToShow 0.5, timeToAnimateStar 0.3 and a gap of 0.1, the stars start at 0.5, 0.9
        // and 1.3. An empty list leaves just the windows.
        show.Insert(timeToShow + static_cast<double>(i) * spacing,
                    Engine::TweenScale(*stars[i].Get(), 1.0f, timeToAnimateStar).SetEase(Ease::OutBack));
    }
    co_await show.AwaitCompletion();
}

Task<void> AnimationCanvasPopupEndLevel::BeforeCanvasDisabled() {
    if (SkipDisableAnimation()) co_return;
    const Sequence hide = BuildHide(Name, Ease::Linear);
    co_await hide.AwaitCompletion();
}

}  // namespace Vexo
