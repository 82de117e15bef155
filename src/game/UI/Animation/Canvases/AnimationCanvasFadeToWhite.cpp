/*
 * Fades a full image to white when its canvas is hidden. The show only makes the image
 * transparent; the hide tweens it to opaque and ends when the tween does.
 */
#include "game/UI/Animation/Canvases/AnimationCanvasFadeToWhite.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/SceneTweens.h"
#include "game/UI/Animation/Base/MissingReference.h"
#include "game/UI/Views/FadeToWhiteView.h"

namespace Vexo {

namespace {
// White with zero alpha and not black, so that only the opacity changes during the fade and no
// grey shows.
constexpr Engine::Color Transparent{1.0f, 1.0f, 1.0f, 0.0f};
constexpr Engine::Color OpaqueWhite{1.0f, 1.0f, 1.0f, 1.0f};
}  // namespace

Task<void> AnimationCanvasFadeToWhite::AfterCanvasEnabled() {
    Require(faderImage.Get(), Name, "faderImage").SetColor(Transparent);
    co_return;
}

Task<void> AnimationCanvasFadeToWhite::BeforeCanvasDisabled() {
    // Must come first: the read also clears the flag, so a skipped hide does not affect the next
    // one.
    if (SkipDisableAnimation()) co_return;
    auto* view = GetComponent<FadeToWhiteView>();
    if (view == nullptr) co_return;
    auto& fader = Require(faderImage.Get(), Name, "faderImage");
    const Tween fade = Engine::TweenColor(fader, OpaqueWhite, view->Duration).SetEase(Ease::Linear);
    // The canvas is switched off once this task ends, so returning earlier would cut the fade
    // short.
    co_await fade.AwaitCompletion();
}

}  // namespace Vexo
