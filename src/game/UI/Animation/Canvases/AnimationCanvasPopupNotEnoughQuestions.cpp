/*
 * Shows the host and bubble together, then the two offer buttons, then timer, continue and cancel
 * as a second group; the hide sends the groups out in reverse order before the host. References
 * are resolved before anything is moved. The show carries a tag, and a hide that arrives early
 * completes it through that tag first.
 */
#include "game/UI/Animation/Canvases/AnimationCanvasPopupNotEnoughQuestions.h"

#include "game/UI/Animation/Base/MissingReference.h"

namespace Vexo {

Task<void> AnimationCanvasPopupNotEnoughQuestions::AfterCanvasEnabled() {
    // All references go through Require before the first position is written, so a missing one is
    // met while the layout is still untouched.
    const Host host = RequireHost(Name);
    auto& getQuestions = Require(getQuestionsRoot.Get(), Name, "getQuestionsRoot");
    auto& watchAds = Require(watchAdsRoot.Get(), Name, "watchAdsRoot");
    auto& timer = Require(timerRoot.Get(), Name, "timerRoot");
    auto& next = Require(continueRoot.Get(), Name, "continueRoot");
    auto& cancel = Require(cancelRoot.Get(), Name, "cancelRoot");

    HostPresets(host);
    getQuestions.SetAnchoredPosition(positionInitialGetQuestions);
    watchAds.SetAnchoredPosition(positionInitialWatchAds);
    // Timer and continue share one hidden and one shown position, so they travel as a pair.
    timer.SetAnchoredPosition(positionHiddenTimerAndContinue);
    next.SetAnchoredPosition(positionHiddenTimerAndContinue);
    cancel.SetAnchoredPosition(positionHiddenCancel);

    auto show = Tweens::NewSequence();
    show.InsertCallback(0.0, PlayHost(host));
    show.Insert(0.0, HostScaleIn(host));
    show.Insert(0.0, SpeechPair(host));
    // Appended after the host and bubble tweens, which all start at 0, so the first button moves
    // when the longest of them has ended.
    show.Append(Waves({{getQuestions, positionShownGetQuestions}, {watchAds, positionShownWatchAds}},
                      {{timer, positionShownTimerAndContinue},
                       {next, positionShownTimerAndContinue},
                       {cancel, positionShownCancel}},
                      timeToAnimateButtons, timeBetweenAnimatingButtonGroups, Ease::OutQuad));
    show.SetId(Tag());
    co_await show.AwaitCompletion();
}

Task<void> AnimationCanvasPopupNotEnoughQuestions::BeforeCanvasDisabled() {
    if (SkipDisableAnimation()) co_return;
    // Completing the show puts every button at its shown position, which gives the hide a fixed
    // starting layout.
    Tweens::Kill(Tag(), true);
    const Host host = RequireHost(Name);
    auto& getQuestions = Require(getQuestionsRoot.Get(), Name, "getQuestionsRoot");
    auto& watchAds = Require(watchAdsRoot.Get(), Name, "watchAdsRoot");
    auto& timer = Require(timerRoot.Get(), Name, "timerRoot");
    auto& next = Require(continueRoot.Get(), Name, "continueRoot");
    auto& cancel = Require(cancelRoot.Get(), Name, "cancelRoot");

    const float tA = timeToAnimateButtons;
    const float tB = timeBetweenAnimatingButtonGroups;
    // The groups are swapped against the show: the three late arrivals leave first, the two offers
    // second.
    auto hide = Waves({{timer, positionHiddenTimerAndContinue},
                       {next, positionHiddenTimerAndContinue},
                       {cancel, positionHiddenCancel}},
                      {{getQuestions, positionHiddenGetQuestions}, {watchAds, positionHiddenWatchAds}}, tA,
                      tB, Ease::InQuad);
    // Leaves room for two waves, each counted as a move plus a gap: with tA = 0.25 and tB = 0.15
    // the host starts to leave at 2 * 0.4 = 0.8. A change to the wave timing has to keep this
    // start in step.
    hide.Insert(2.0 * (static_cast<double>(tA) + tB), HideMembers(host));
    co_await hide.AwaitCompletion();
}

}  // namespace Vexo
