/*
 * Fills the level-end popup and offers its button clicks as tasks. Init comes first: it fetches
 * the localization service and measures the sizes that SetButtons and FitWindow later apply.
 * SetButtons and UpdateView each switch objects on or off and then call FitWindow, which derives
 * the card's height from what is active at that moment.
 */
#include "game/UI/Views/LevelEndView.h"

#include <algorithm>

#include "engine/core/ToText.h"
#include "engine/scene/RectTransform.h"
#include "game/Facebook/FacebookSdk.h"
#include "game/Framework/Localization/ILocalizationService.h"
#include "game/Framework/Services.h"
#include "game/Framework/Sound/Sound.h"
#include "game/UI/Extensions/ButtonExtensions.h"
#include "game/UI/Views/RankPanel.h"

namespace Vexo {
namespace {

void SetShown(Engine::SceneObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

void SetShown(const Engine::Ref<Engine::Button>& button, bool shown) {
    if (auto* b = button.Get()) b->Owner().SetActive(shown);
}

// The search resumes behind the inserted text, so a replacement that contains the placeholder is
// not replaced again. The placeholder must not be empty, since an empty one matches at every
// position.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

Engine::RectTransform* RectOf(const Engine::Ref<Engine::Button>& button) {
    auto* b = button.Get();
    return b == nullptr ? nullptr : b->Owner().GetComponent<Engine::RectTransform>();
}

}  // namespace

void LevelEndView::Init() {
    View::Init();
    localization_ = Services::GetService<ILocalizationService>();
    SetShown(facebookConnect, false);
    // Measured once per view, because FitWindow changes the card's height afterwards and a second
    // reading could take the shortened height for the full one.
    if (!isButtonSizeInited_) {
        if (auto* rect = RectOf(replay)) {
            sizeDeltaButtonSmall_ = rect->SizeDelta();
            sizeDeltaButtonBig_ = sizeDeltaButtonSmall_ * BigButtonFactor;
            isButtonSizeInited_ = true;
            if (auto* card = window.Get(); card != nullptr && RectOf(quit) != nullptr) {
                windowHeight_ = card->SizeDelta().y;
                const auto* big = RectOf(quit);
                // A rect's top edge lies above its anchored position by the part of its height
                // over the pivot. With replay at y -100, height 100 and pivot 0.5, the top is -50.
                // With quit at y -200 and a large height of 140, the top is -130, so the row is 80
                // high. The large size is used because quit has it whenever replay is hidden.
                const float replayTop =
                    rect->AnchoredPosition().y + sizeDeltaButtonSmall_.y * (1.0f - rect->Pivot().y);
                const float quitTop =
                    big->AnchoredPosition().y + sizeDeltaButtonBig_.y * (1.0f - big->Pivot().y);
                // Clamped at zero so that hiding the row can never make the card taller.
                replayRow_ = std::max(0.0f, replayTop - quitTop);
            }
        }
    }
}

// Starts from the stored full height, not the current one, so repeated calls do not shrink the
// card further. With a height of 600 and a row of 80 the card is 520 high when neither replay nor
// the ranking shows. A stored height of zero means nothing was measured, and the card is left
// alone.
void LevelEndView::FitWindow() {
    auto* card = window.Get();
    if (card == nullptr || windowHeight_ <= 0.0f) return;
    const bool replayShown = replay.Get() != nullptr && replay->Owner().ActiveSelf();
    const bool rankingShown = facebookConnected.Get() != nullptr && facebookConnected->ActiveSelf();
    auto size = card->SizeDelta();
    size.y = replayShown || rankingShown ? windowHeight_ : windowHeight_ - replayRow_;
    card->SetSizeDelta(size);
}

// Needs the sizes measured by Init, which are zero until then. Replay is switched before FitWindow
// runs, since that reads its active flag.
void LevelEndView::SetButtons(bool isDefeat) {
    SetShown(replay, isDefeat);
    if (auto* rect = RectOf(quit)) rect->SetSizeDelta(isDefeat ? sizeDeltaButtonSmall_ : sizeDeltaButtonBig_);
    if (auto* text = textButtonQuit.Get()) text->Owner().SetActive(isDefeat);
    if (auto* text = textButtonNext.Get()) text->Owner().SetActive(!isDefeat);
    FitWindow();
    if (!isDefeat) Sound::Play("victory");
}

void LevelEndView::ShowTitle(int levelNumber) {
    std::string text = localization_->GetText("POPUP_RESULT_TITLE");
    ReplaceAll(text, "_VAL_", ToText(levelNumber));
    if (auto* label = levelNum.Get()) label->SetText(std::move(text));
}

// A value of 2 shows the stars at index 0 and 1; zero or less hides them all.
void LevelEndView::ShowStars(int value) {
    for (std::size_t i = 0; i < stars.size(); ++i) SetShown(stars[i].Get(), static_cast<int>(i) < value);
}

// The order of the tests matters: 69 gives the 50 key, 70 to 99 the 70 key whatever the flag, and
// from 100 on the flag picks between the last two keys.
std::string_view LevelEndView::DescriptionKey(int percent, bool vexo) {
    if (percent < 70) return "POPUP_RESULT_50";
    if (percent >= 100 && vexo) return "POPUP_RESULT_100_VEXO";
    if (percent < 100) return "POPUP_RESULT_70";
    return "POPUP_RESULT_100";
}

void LevelEndView::ShowDescription(int percent, int score, bool vexo) {
    std::string text = localization_->GetText(DescriptionKey(percent, vexo));
    // Uses the same limit of 70 as the first test in DescriptionKey, so the lowest result text
    // goes out without a score.
    if (percent >= 70) ReplaceAll(text, "_VALSCORE_", ToText(score));
    if (auto* label = description.Get()) label->SetText(std::move(text));
}

void LevelEndView::UpdateView(CancellationToken token) {
    const bool signedIn = FacebookSdk::IsLoggedIn();
    SetShown(facebookConnected.Get(), signedIn);
    SetShown(facebookDisconnected.Get(), !signedIn);
    // Comes after the two groups are switched, because the ranking's active flag decides the
    // height.
    FitWindow();
    if (!signedIn) return;
    // The player's own score of this level is synced first, so that it counts in the ranking.
    if (auto* group = facebookConnected.Get())
        if (auto* panel = group->GetComponentInChildren<RankPanel>(true)) panel->EnableWithToken(token, true);
}

Task<void> LevelEndView::OnReplay(CancellationToken token) {
    return ButtonExtensions::OnClickAsync(replay, std::move(token));
}

// Either button ends the wait, and which one it was is dropped.
Task<void> LevelEndView::OnClose(CancellationToken token) {
    auto first = ButtonExtensions::OnFirstClickAsync({quit, close}, std::move(token));
    co_await first;
}

Task<void> LevelEndView::OnHelp(CancellationToken token) {
    return ButtonExtensions::OnClickAsync(help, std::move(token));
}

Task<void> LevelEndView::OnFacebookConnect(CancellationToken token) {
    // Held by reference only: the view may be gone when the wait ends.
    const Engine::Ref<Engine::Button> button = facebookConnect;
    SetShown(button, true);
    // The exception is kept until the button is hidden, so the button goes away after a click, a
    // cancellation or a failure alike, and the caller still receives the exception.
    std::exception_ptr failure;
    try {
        auto click = ButtonExtensions::OnClickAsync(button, token);
        co_await click;
    } catch (...) {
        failure = std::current_exception();
    }
    SetShown(button, false);
    if (failure) std::rethrow_exception(failure);
}

}  // namespace Vexo
