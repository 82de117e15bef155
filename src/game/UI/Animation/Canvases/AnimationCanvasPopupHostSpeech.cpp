/*
 * Shows the host, its bubble and the advice panel strictly one after another, and hides them in
 * overlapping steps, panel first. The show is tagged so that a hide can stop it where it is. The
 * canvas group is switched on before the show is built and off before the hide is built.
 */
#include "game/UI/Animation/Canvases/AnimationCanvasPopupHostSpeech.h"

#include "engine/scene/RectTransform.h"
#include "engine/tween/SceneTweens.h"
#include "game/UI/Animation/Base/MissingReference.h"

namespace Vexo {

namespace {
constexpr float Half = 0.5f;
}  // namespace

Task<void> AnimationCanvasPopupHostSpeech::AfterCanvasEnabled() {
    const Host host = RequireHost(Name);
    HostPresets(host);
    auto& advice = Require(adviceRoot.Get(), Name, "adviceRoot");
    advice.SetAnchoredPosition(positionInitialAdvice);
    Require(interactableGroup.Get(), Name, "interactableGroup").SetInteractable(true);
    auto show = Tweens::NewSequence();
    // Every step is appended, so the order of these calls is the order on screen.
    show.AppendCallback(PlayHost(host));
    show.Append(HostScaleIn(host));
    show.Append(SpeechPair(host));
    show.Append(Engine::TweenAnchorPos(advice, positionShownAdvice, timeToShowAdvice).SetEase(Ease::Linear));
    show.SetId(Tag());
    co_await show.AwaitCompletion();
}

Task<void> AnimationCanvasPopupHostSpeech::BeforeCanvasDisabled() {
    if (SkipDisableAnimation()) co_return;
    // False stops the show without completing it, so the hide moves everything on from where it
    // stands.
    Tweens::Kill(Tag(), false);
    const Host host = RequireHost(Name);
    auto& advice = Require(adviceRoot.Get(), Name, "adviceRoot");
    Require(interactableGroup.Get(), Name, "interactableGroup").SetInteractable(false);
    auto hide = Tweens::NewSequence();
    hide.Insert(0.0,
                Engine::TweenAnchorPos(advice, positionHiddenAdvice, timeToHideAdvice).SetEase(Ease::Linear));
    // With timeToHideAdvice 0.4 the bubble starts to move at 0.2, half-way through the panel's
    // slide, and the host starts to shrink at 0.4.
    hide.Insert(
        timeToHideAdvice * Half,
        Engine::TweenAnchorPos(host.speech, positionHiddenSpeech, timeToHideSpeech).SetEase(Ease::InQuad));
    hide.Insert(timeToHideSpeech * Half,
                Engine::TweenScale(host.speech, 0.0f, timeToHideSpeech * Half).SetEase(Ease::InQuad));
    hide.Insert(timeToHideAdvice, Engine::TweenScale(host.host, 0.0f, timeToHideHost).SetEase(Ease::InBack));
    // Appended last, so the host's animation stops after all the tweens above have ended.
    hide.AppendCallback(StopHost(host));
    co_await hide.AwaitCompletion();
}

}  // namespace Vexo
