/*
 * Fills the labels of the note shown before an ad and turns its OK button into a task that the
 * caller awaits. SetTexts only writes labels, so it can be called again at any time.
 */
#include "game/UI/Views/AdsPreShowView.h"

#include "game/UI/Extensions/ButtonExtensions.h"

namespace Vexo {

namespace {

// A label that is not there is skipped.
void Show(const Engine::Ref<Engine::Text>& label, std::string_view text) {
    if (auto* shown = label.Get()) shown->SetText(std::string(text));
}

}  // namespace

void AdsPreShowView::SetTexts(const std::string& scenario, bool isRewarded, bool isAvailable,
                              CheatModule::AdsMode adsMode, std::optional<bool> isExpectedToShow) {
    Show(textScenario, scenario);
    Show(textAdsType, isRewarded ? "Rewarded" : "Interstitial");
    Show(textReach, isAvailable ? "Yes" : "No");
    Show(textAdsMode, CheatModule::ToString(adsMode));
    // The empty optional is tested first, because it must not be dereferenced.
    Show(textResult, !isExpectedToShow ? "Error" : *isExpectedToShow ? "Show Ads" : "Don't Show Ads");
}

Task<void> AdsPreShowView::OnContinue(CancellationToken token) {
    return ButtonExtensions::OnClickAsync(ok, std::move(token));
}

Task<void> AdsPreShowView::OnContinue() {
    return OnContinue({});
}

}  // namespace Vexo
