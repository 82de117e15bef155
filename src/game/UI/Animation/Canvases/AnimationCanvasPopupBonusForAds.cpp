/*
 * Brings in the host with its bubble, then the watch button, then cancel, and takes them out in
 * the opposite order. The show is tagged so that the hide can finish it first. Both directions
 * build their button moves with Waves, the first list being the group that moves first.
 */
#include "game/UI/Animation/Canvases/AnimationCanvasPopupBonusForAds.h"

#include "game/UI/Animation/Base/MissingReference.h"

namespace Vexo {

Task<void> AnimationCanvasPopupBonusForAds::AfterCanvasEnabled() {
    const Host host = RequireHost(Name);
    auto& watchAds = Require(watchAdsRoot.Get(), Name, "watchAdsRoot");
    auto& cancel = Require(cancelRoot.Get(), Name, "cancelRoot");
    HostPresets(host);
    watchAds.SetAnchoredPosition(positionInitialWatchAds);
    cancel.SetAnchoredPosition(positionHiddenCancel);

    auto show = Tweens::NewSequence();
    show.InsertCallback(0.0, PlayHost(host));
    show.Insert(0.0, HostScaleIn(host));
    show.Insert(0.0, SpeechPair(host));
    // Append puts the buttons after the longest of the host and bubble tweens, which all start at
    // 0.
    show.Append(Waves({{watchAds, positionShownWatchAds}}, {{cancel, positionShownCancel}},
                      timeToAnimateButtons, timeBetweenAnimatingButtonGroups, Ease::OutQuad));
    show.SetId(Tag());
    co_await show.AwaitCompletion();
}

Task<void> AnimationCanvasPopupBonusForAds::BeforeCanvasDisabled() {
    if (SkipDisableAnimation()) co_return;
    // Passing true completes the show, so the hide starts from the shown layout and not from a
    // half-way one.
    Tweens::Kill(Tag(), true);
    const Host host = RequireHost(Name);
    auto& watchAds = Require(watchAdsRoot.Get(), Name, "watchAdsRoot");
    auto& cancel = Require(cancelRoot.Get(), Name, "cancelRoot");
    const float tA = timeToAnimateButtons;
    const float tB = timeBetweenAnimatingButtonGroups;
    auto hide =
        Waves({{cancel, positionHiddenCancel}}, {{watchAds, positionHiddenWatchAds}}, tA, tB, Ease::InQuad);
    // The host leaves after time for two button waves: with tA = 0.3 and tB = 0.1 that is 2 * 0.4
    // = 0.8.
    hide.Insert(2.0 * (static_cast<double>(tA) + tB), HideMembers(host));
    co_await hide.AwaitCompletion();
}

}  // namespace Vexo
