/*
 * Plays the host's entrance and then the bubble's, and hides both through the base's shared
 * sequence.
 */
#include "game/UI/Animation/Canvases/AnimationCanvasPopupNoMoreQuestions.h"

namespace Vexo {

Task<void> AnimationCanvasPopupNoMoreQuestions::AfterCanvasEnabled() {
    const Host host = RequireHost(Name);
    HostPresets(host);
    auto show = Tweens::NewSequence();
    show.AppendCallback(PlayHost(host));
    show.Append(HostScaleIn(host));
    show.Append(SpeechPair(host));
    show.SetId(Tag());
    co_await show.AwaitCompletion();
}

Task<void> AnimationCanvasPopupNoMoreQuestions::BeforeCanvasDisabled() {
    if (SkipDisableAnimation()) co_return;
    // The show must be stopped before the hide is built, or both would drive the same host and
    // bubble.
    Tweens::Kill(Tag(), false);
    const Sequence hide = HideMembers(RequireHost(Name));
    co_await hide.AwaitCompletion();
}

}  // namespace Vexo
