/*
 * Drives a popup that switches between a "not enough" and an "enough" state and counts down to the
 * next refill. Init saves the label texts as patterns, which the two SetText methods fill in, so
 * it has to run before them. Update polls the shared questions timer on each call until Dispose
 * clears the flag.
 */
#include "game/UI/Views/NotEnoughQuestionsPopupView.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/ToText.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Replace.h"
#include "game/Framework/GameState/QuestionsTimer.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/UI/Extensions/ButtonExtensions.h"

namespace Vexo {

void NotEnoughQuestionsPopupView::Init() {
    View::Init();
    // Taken only while still empty: once a number has been written, the label no longer holds the
    // placeholder, and a repeated Init would save the filled text as the pattern.
    if (originalTextNotEnough_.empty())
        if (auto* text = textNotEnough.Get()) originalTextNotEnough_ = text->GetText();
    if (originalTextAdsQuestions_.empty())
        if (auto* text = textAdsQuestions.Get()) originalTextAdsQuestions_ = text->GetText();
    questionTimerListener_ = true;
}

void NotEnoughQuestionsPopupView::Dispose() {
    questionTimerListener_ = false;
    View::Dispose();
}

void NotEnoughQuestionsPopupView::Update() {
    if (!questionTimerListener_) return;
    // Also applies a refill that is due, which the controller's check then sees.
    const float left = SharedData::Get<QuestionsTimer>()->UpdateState();
    // At zero the label is left alone and keeps its last countdown text.
    if (left > 0.0f)
        if (auto* text = textTimer.Get()) text->SetText(CountdownText(left));
}

std::string NotEnoughQuestionsPopupView::CountdownText(float secondsLeft) {
    // Clamps first, so a negative time reads 00:00. 125.9 s gives 02:05, and 3725 s gives 62:05.
    const double left = std::max(0.0, static_cast<double>(secondsLeft));
    const auto minutes = static_cast<long long>(std::floor(left / 60.0));
    const auto seconds = static_cast<long long>(std::floor(std::fmod(left, 60.0)));
    return fmt::format("{:02}:{:02}", minutes, seconds);
}

Task<void> NotEnoughQuestionsPopupView::AddQuestionsAsync(CancellationToken token) {
    return ButtonExtensions::OnClickAsync(addQuestionsButton, std::move(token));
}

Task<void> NotEnoughQuestionsPopupView::GetQuestionsByAdsAsync(CancellationToken token) {
    return ButtonExtensions::OnClickAsync(getQuestionsByAdsButton, std::move(token));
}

Task<void> NotEnoughQuestionsPopupView::ContinueAsync(CancellationToken token) {
    return ButtonExtensions::OnClickAsync(continueButton, std::move(token));
}

Task<void> NotEnoughQuestionsPopupView::CancelAsync(CancellationToken token) {
    return ButtonExtensions::OnClickAsync(cancelButton, std::move(token));
}

// The two lists get opposite values, so an object placed in both would end up with the value set
// last, `isEnough`.
void NotEnoughQuestionsPopupView::ShowGroups(bool isEnough) {
    for (const auto& group : groupsNotEnough)
        if (auto* g = group.Get()) g->SetActive(!isEnough);
    for (const auto& group : groupsEnough)
        if (auto* g = group.Get()) g->SetActive(isEnough);
}

void NotEnoughQuestionsPopupView::SetTextHowMuchMoreNeeded(int moreNeeded) {
    if (auto* text = textNotEnough.Get())
        text->SetText(Engine::ReplaceAll(originalTextNotEnough_, "_VAL_", ToText(moreNeeded)));
}

void NotEnoughQuestionsPopupView::SetTextHowMuchToGainFromAds(int adsQuestions) {
    if (auto* text = textAdsQuestions.Get())
        text->SetText(Engine::ReplaceAll(originalTextAdsQuestions_, "_VAL_", ToText(adsQuestions)));
}

void NotEnoughQuestionsPopupView::SetAdsButtonActive(bool active) {
    // Switches the button's owning object, which takes the whole button off the popup instead of
    // only making it ignore clicks.
    if (auto* button = getQuestionsByAdsButton.Get()) button->Owner().SetActive(active);
}

}  // namespace Vexo
