/*
 * Decides which offers the popup shows and turns their buttons into awaitable clicks. OnEnable
 * reads ad and promotion availability and sets the buttons to match; the choice then stands until
 * it runs again. The async methods only wait for clicks and leave acting on them to the caller.
 */
#include "game/UI/Views/NoMoreQuestionsPopupView.h"

#include "engine/async/Scheduler.h"
#include "engine/core/ToText.h"
#include "game/Framework/Localization/ILocalizationService.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Models/AdSharedData.h"
#include "game/Models/PromoPackSharedData.h"
#include "game/UI/Extensions/ButtonExtensions.h"

namespace Vexo {
namespace {

void Show(const Engine::Ref<Engine::Button>& button, bool shown) {
    if (auto* b = button.Get()) b->Owner().SetActive(shown);
}

}  // namespace

void NoMoreQuestionsPopupView::OnEnable() {
    constexpr auto type = AdScenarioType::scenarioNomoreQuestionIngame;
    const auto ads = SharedData::Get<AdSharedData>();
    const auto scenario = ads->GetAdScenarioByType(type);
    const bool video = scenario && ads->IsAvailable(type);
    Show(videoButton, video);
    // `video` is true only with a non-null scenario, which makes the reads of `scenario->quantity`
    // below valid.
    if (video) {
        if (auto* label = videoText.Get()) {
            std::string text = Services::GetService<ILocalizationService>()->GetText(
                scenario->quantity < 2 ? "ADS_QUESTION_1" : "ADS_QUESTION_2");
            const std::string quantity = ToText(scenario->quantity);
            // Resumes the search behind the inserted number, so that number is never scanned
            // again. With quantity 3, "_VAL_ + _VAL_" becomes "3 + 3".
            for (auto at = text.find("_VAL_"); at != std::string::npos;
                 at = text.find("_VAL_", at + quantity.size()))
                text.replace(at, 5, quantity);
            label->SetText(text);
        }
    }
    const bool promo = SharedData::Get<PromoPackSharedData>()->IsAvailable();
    Show(promoBuyButton, promo);
    Show(buyButton, !promo);
}

Task<void> NoMoreQuestionsPopupView::AddQuestionsAsync(CancellationToken token) {
    // OnEnable leaves just one of the two purchase buttons active, so waiting on both covers the
    // normal and the promotion offer with one task.
    auto first = ButtonExtensions::OnFirstClickAsync({buyButton, promoBuyButton}, std::move(token));
    co_await first;
}

Task<void> NoMoreQuestionsPopupView::VexoerAsync(CancellationToken token) {
    return ButtonExtensions::OnClickAsync(vexoButton, std::move(token));
}

Task<void> NoMoreQuestionsPopupView::WatchAdsAsync(CancellationToken token) {
    return ButtonExtensions::OnClickAsync(videoButton, std::move(token));
}

}  // namespace Vexo
