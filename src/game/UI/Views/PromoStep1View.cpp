/*
 * Shows the two stages of the video offer and exposes each button as an awaitable click. SetState
 * picks the stage, and with it which of the waits the player can complete.
 */
#include "game/UI/Views/PromoStep1View.h"

#include "engine/core/ToText.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Replace.h"
#include "game/Framework/Localization/ILocalizationService.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Models/AdSharedData.h"
#include "game/UI/Extensions/ButtonExtensions.h"

namespace Vexo {

Task<void> PromoStep1View::OnWatchAds(CancellationToken token) {
    return ButtonExtensions::OnClickAsync(watchAds, std::move(token));
}

Task<void> PromoStep1View::OnCancel(CancellationToken token) {
    return ButtonExtensions::OnClickAsync(cancel, std::move(token));
}

Task<void> PromoStep1View::OnContinue(CancellationToken token) {
    return ButtonExtensions::OnClickAsync(continueButton, std::move(token));
}

// Watch and cancel are shown together and continue takes their place once the video is watched.
// The buttons are set before the text is looked up, so a missing host text does not keep them from
// changing.
void PromoStep1View::SetState(bool isWatched) {
    if (auto* button = watchAds.Get()) button->Owner().SetActive(!isWatched);
    if (auto* button = cancel.Get()) button->Owner().SetActive(!isWatched);
    if (auto* button = continueButton.Get()) button->Owner().SetActive(isWatched);
    auto* text = hostText.Get();
    if (!text) return;
    const auto texts = Services::GetService<ILocalizationService>();
    if (!isWatched) {
        text->SetText(texts->GetText("ADS_AVATAR_BONUS"));
        return;
    }
    const auto scenario = SharedData::Get<AdSharedData>()->GetAdScenarioByType(AdScenarioType::scenarioBonus);
    std::string gain = texts->GetText("ADS_BONUS_GAIN");
    // Both placeholders are replaced even without a scenario, by empty strings, so the raw markers
    // do not reach the player.
    gain = Engine::ReplaceAll(std::move(gain), "_VAL_QUANTITY_",
                              scenario ? ToText(scenario->quantity) : std::string());
    gain = Engine::ReplaceAll(std::move(gain), "_VAL_TYPE_", scenario ? scenario->bonus : std::string());
    text->SetText(gain);
}

}  // namespace Vexo
