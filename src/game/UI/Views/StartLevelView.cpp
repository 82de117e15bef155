/*
 * Fills the level-start popup from the shared current level and the saved state, then offers one
 * awaitable task for each button. UpdateView draws everything that does not wait, and hides the
 * two Facebook buttons that their own tasks show later, so it belongs before those tasks. The
 * waits go through two local helpers: one shows a button and may hide it afterwards, the other
 * writes a stock label before waiting. A missing current level is accepted throughout and falls
 * back to plain defaults.
 */
#include "game/UI/Views/StartLevelView.h"

#include "engine/core/ToText.h"
#include "game/Facebook/FacebookSdk.h"
#include "game/Framework/GameState/IGameStateProvider.h"
#include "game/Framework/Localization/ILocalizationService.h"
#include "game/Framework/Services.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Models/GameState.h"
#include "game/Models/Level.h"
#include "game/Models/LevelSharedData.h"
#include "game/UI/Extensions/ButtonExtensions.h"
#include "game/UI/Extensions/ViewHelpers.h"

namespace Vexo {

namespace {

// The button reference is taken by value, so it lives in the coroutine while the click is awaited.
Task<void> ShowAndWait(Engine::Ref<Engine::Button> button, CancellationToken token, bool hideAfter) {
    ViewHelpers::SetShown(button, true);
    std::exception_ptr failure;
    try {
        auto click = ButtonExtensions::OnClickAsync(button, token);
        co_await click;
    } catch (...) {
        failure = std::current_exception();
    }
    // Reached after a click and after an exception alike, since the exception was only stored.
    // That way a cancelled wait does not leave the button on screen; the failure is passed on
    // afterwards.
    if (hideAfter) ViewHelpers::SetShown(button, false);
    if (failure) std::rethrow_exception(failure);
}

// Not a coroutine: the label is written during the call itself, and the returned task stands only
// for the click.
Task<void> StockAndWait(const Engine::Ref<Engine::Text>& label, const Engine::Ref<Engine::Button>& button,
                        int amount, CancellationToken token) {
    ViewHelpers::SetText(label, StartLevelView::AmountText(amount));
    return ButtonExtensions::OnClickAsync(button, std::move(token));
}

}  // namespace

// Zero and negative stocks both give "+", while 3 gives "3".
std::string StartLevelView::AmountText(int amount) {
    return amount <= 0 ? "+" : ToText(amount);
}

// Calling this while a Facebook wait is running would hide the button being waited for, because
// only the start of that wait shows it.
void StartLevelView::UpdateView(GameState& state, CancellationToken) {
    ViewHelpers::SetShown(facebookCallFriend, false);
    ViewHelpers::SetShown(facebookConnect, false);
    const bool signedIn = FacebookSdk::IsLoggedIn();
    ViewHelpers::SetShown(facebookConnected.Get(), signedIn);
    ViewHelpers::SetShown(facebookDisconnected.Get(), !signedIn);

    // May be null. The title then shows level 0 and the definitions button stays hidden.
    const auto level = SharedData::Get<LevelSharedData>()->CurrentLevel;
    const auto localization = Services::GetService<ILocalizationService>();
    ViewHelpers::SetText(levelNum, ViewHelpers::Fill(localization->GetText("POPUP_LEVEL_SELECT_TITLE"),
                                                     "_VAL_", ToText(level ? level->LevelNum() : 0)));
    ViewHelpers::SetShown(addDefinitions, level && level->GetLevelType() == LevelType::Step1);

    const std::string id = level ? level->Id : std::string();
    const auto entry = state.FindLevel([&id](const GameLevel& saved) { return saved.Id == id; });
    const int starCount = entry ? entry->Stars() : 0;
    // Stars light up from the front of the list: with 2 saved stars, indices 0 and 1 are shown and
    // the rest hidden. A level without a saved entry has 0, so none is lit.
    for (std::size_t i = 0; i < stars.size(); ++i)
        ViewHelpers::SetShown(stars[i].Get(), static_cast<int>(i) < starCount);
    ViewHelpers::SetText(textBestScore,
                         ViewHelpers::Fill(localization->GetText("POPUP_LEVEL_SELECT_BESTSCORE"), "_VAL_",
                                           entry ? ToText(entry->BestScore) : "0"));
}

Task<void> StartLevelView::OnPlay(CancellationToken token) {
    // Held by reference: the view may be gone when the load ends.
    const Engine::Ref<Engine::Button> first = playFirstTime;
    const Engine::Ref<Engine::Button> again = replay;
    auto load = Services::GetService<IGameStateProvider>()->LoadStateAsync();
    const auto state = co_await load;
    const auto level = SharedData::Get<LevelSharedData>()->CurrentLevel;
    // A Step2 level gets the replay button whatever its status.
    const bool step2 = level && level->GetLevelType() == LevelType::Step2;
    const GameLevelStatus status = level ? state->GetLevelStatus(level->Id) : GameLevelStatus::Locked;
    // Depends on the order of the GameLevelStatus values: those placed before Incomplete count as
    // not yet played. A new status has to be inserted with that in mind.
    const bool firstPlay = !step2 && status < GameLevelStatus::Incomplete;
    ViewHelpers::SetShown(first, firstPlay);
    ViewHelpers::SetShown(again, !firstPlay);
    // Waits only on the button just shown, as the other one is hidden.
    auto click = ButtonExtensions::OnClickAsync(firstPlay ? first : again, token);
    co_await click;
}

// The result is 0 for every click; a cancelled wait surfaces as the exception from the awaited
// task instead.
Task<int> StartLevelView::OnClose(CancellationToken token) {
    auto click = ButtonExtensions::OnClickAsync(close, std::move(token));
    co_await click;
    co_return 0;
}

Task<void> StartLevelView::OnHelp(CancellationToken token) {
    return ButtonExtensions::OnClickAsync(help, std::move(token));
}

Task<void> StartLevelView::OnFacebookCallFriend(CancellationToken token) {
    return ShowAndWait(facebookCallFriend, std::move(token), false);
}

Task<void> StartLevelView::FacebookConnect(CancellationToken token) {
    return ShowAndWait(facebookConnect, std::move(token), true);
}

Task<void> StartLevelView::OnBombAsync(int amount, CancellationToken token) {
    return StockAndWait(textBombs, addBombs, amount, std::move(token));
}

Task<void> StartLevelView::OnLetterAsync(int amount, CancellationToken token) {
    return StockAndWait(textLetters, addLetters, amount, std::move(token));
}

// Sets the label and waits whatever the level type is; UpdateView alone decides whether this
// button is visible.
Task<void> StartLevelView::OnDefinitionAsync(int amount, CancellationToken token) {
    return StockAndWait(textDefinitions, addDefinitions, amount, std::move(token));
}

}  // namespace Vexo
