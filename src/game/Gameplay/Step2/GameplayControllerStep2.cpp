/*
 * Plays one timed word grid, from the letter choice through the word turns to the win or loss.
 * RunAsync brings up the views step by step and then calls GameLoopAsync, which races the word
 * turns of GameAsync against the timer and ends in Victory or Defeat. Both sides share
 * aftertimeWordGuessedResult_: it is empty while a word entry is undecided and set otherwise, so a
 * timeout knows whether it has to wait for an entry to close. The early exits of the setup dispose
 * the views through the hook kept in the shared level data.
 */
#include "game/Gameplay/Step2/GameplayControllerStep2.h"

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <stdexcept>
#include <vector>

#include "engine/async/Scheduler.h"
#include "engine/core/Saturating.h"
#include "engine/core/ToText.h"
#include "engine/text/Utf.h"
#include "game/Configs/GameplayConfig/IGameplayConfig.h"
#include "game/Configs/GameplayConfig/IGameplayConfigProvider.h"
#include "game/Debug.h"
#include "game/Framework/Disposables/DisposableAction.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Framework/Sound/Sound.h"
#include "game/Gameplay/Bonuses/BonusExecutionData.h"
#include "game/Gameplay/Bonuses/GameplayBonuses.h"
#include "game/Gameplay/GameplayEvents.h"
#include "game/Gameplay/GameplayStateOperations.h"
#include "game/Gameplay/Step1/EnterWordController.h"
#include "game/Gameplay/Step2/LetterSelectController.h"
#include "game/Gameplay/Step2/Step2TimeoutController.h"
#include "game/Gameplay/Timer/GameplayTimer.h"
#include "game/Gameplay/Tutorial/IStep2State.h"
#include "game/Gameplay/Tutorial/Step2NormalState.h"
#include "game/Models/AdSharedData.h"
#include "game/Models/GameplayTimerContainer.h"
#include "game/Models/Grid.h"
#include "game/Models/GridWord.h"
#include "game/Models/Level.h"
#include "game/Models/LevelSharedData.h"
#include "game/Models/RuntimeGrid.h"

namespace Vexo {
namespace {

// The nearest whole number, a midpoint going to the even neighbour, pinned to the int range.
int RoundHalfEven(float value) {
    // Converting NaN or infinity to an integer is undefined, so both become 0. Under the default
    // rounding mode nearbyint turns 2.5 into 2 and 3.5 into 4.
    if (!std::isfinite(value)) return 0;
    return Engine::SaturateToInt(static_cast<std::int64_t>(std::nearbyint(static_cast<double>(value))));
}

// The whole seconds of a countdown, truncated toward zero, as the host says them.
std::string SecondsText(float seconds) {
    // Keeps the cast below within range: NaN, infinity and anything beyond a billion read as "0".
    // Otherwise 59.9 gives "59" and -0.5 gives "0".
    if (!std::isfinite(seconds) || std::fabs(seconds) > 1e9f) return "0";
    return std::to_string(static_cast<long long>(std::trunc(seconds)));
}

// Puts the settings overlay away until the scope is disposed.
DisposableAction HideSettingsScoped() {
    auto events = SharedData::Get<GameplayEvents>();
    return DisposableAction::Scope([events] { events->OnSettingsVisibilityRequested.Raise(false); },
                                   [events] { events->OnSettingsVisibilityRequested.Raise(true); });
}

// Used for the log only: it names the view contract, not the particular view.
template <class TContract>
std::string ViewText(const ViewHandle<TContract>& view) {
    return view ? std::string(TContract::Name) : std::string("null");
}

}  // namespace

Task<void> GameplayControllerStep2::ShowLineAsync(std::optional<HostSpeechPopUpController::InputData> line,
                                                  CancellationToken token) {
    // A step state with nothing to say adds no wait. As a cancellation does not surface from here,
    // callers have to test the token themselves before they go on.
    if (!line) co_return;
    const auto speech = HostSpeechPopUpController::ShowAsync(std::move(*line), token);
    co_await Async::SuppressCancellationThrow(speech);
}

bool GameplayControllerStep2::IsMission() const {
    return levelData_->CurrentLevel && levelData_->CurrentLevel->GetLevelType() == LevelType::Mission;
}

void GameplayControllerStep2::DisposeGameViewsNow() {
    // The hook is emptied before it is called, so it runs at most once and a second call finds
    // nothing to do.
    if (auto dispose = std::exchange(levelData_->DisposeGameViews, nullptr)) dispose();
}

void GameplayControllerStep2::DisposeViews() {
    Debug::Log(fmt::format("[{0}] <b>Dispose Views</b>: topView:{1} gridView:{2}", TypeName,
                           ViewText(topView_), ViewText(gridView_)));
    topView_.Dispose();
    gridView_.Dispose();
}

Task<void> GameplayControllerStep2::RunAsync(CancellationToken token) {
    // Set first, so that each early exit below reports a grid that was not won.
    SetResult(false);
    Sound::Play("levelSelection");
    levelData_ = SharedData::Get<LevelSharedData>();
    grid_ = levelData_->CurrentRuntimeGrid;
    const auto load = Services::GetService<IGameplayConfigProvider>()->GetAsync();
    config_ = co_await load;
    if (!grid_ || !levelData_->CurrentGrid || !levelData_->CurrentLevel)
        throw std::runtime_error("[GameplayControllerStep2] no grid in play");

    grid_->RestoreAllKeyboards();
    // These members outlive a run, so they start afresh here. A didProposeExtraTime_ left over
    // from an earlier run would withhold the offer in this one.
    aftertimeWordGuessedResult_.reset();
    didProposeExtraTime_ = false;
    gameplayState_ = levelData_->Step2State;
    // The fallback lets the popup calls below use the state without a null test.
    if (!gameplayState_) gameplayState_ = std::make_shared<Step2NormalState>();
    isTutorialForEnterWordAllowed_ = true;
    // The regular end of a run leaves the views up and this hook in place for the level flow,
    // while the early exits below call it themselves. It captures this, so it may be called only
    // while the controller lives.
    levelData_->DisposeGameViews = [this] { DisposeViews(); };

    const auto topSpawn = SpawnViewAsync<ITopView>();
    topView_ = co_await topSpawn;
    if (!topView_) throw std::runtime_error("[GameplayControllerStep2] the top bar is missing");
    topView_->SetLevelLabel(levelData_->CurrentLevel->LevelNum());

    const auto preLetters = ShowLineAsync(gameplayState_->PreLetterSelectPopupInput(), token);
    co_await preLetters;
    if (token.IsCancellationRequested()) {
        DisposeGameViewsNow();
        co_return;
    }

    const auto choice = LetterSelectController::StartAsync(token);
    const std::vector<std::string> letters = co_await choice;
    if (token.IsCancellationRequested()) {
        DisposeGameViewsNow();
        co_return;
    }

    Sound::Play("apparitionGrille");
    const auto gridSpawn = SpawnViewAsync<IGridView>();
    gridView_ = co_await gridSpawn;
    if (!gridView_) throw std::runtime_error("[GameplayControllerStep2] the grid view is missing");
    gridView_->SetupGrid();
    const auto show = Async::SuppressCancellationThrow(gridView_->AnimateShowGrid(token));
    co_await show;
    // The view may have been disposed during the animation, and the next step dereferences it, so
    // the handle is tested along with the token.
    if (token.IsCancellationRequested() || !gridView_) {
        DisposeGameViewsNow();
        co_return;
    }
    const auto reveal = Async::SuppressCancellationThrow(gridView_->AnimateCrosswordForStep2(letters, token));
    co_await reveal;
    if (token.IsCancellationRequested()) {
        DisposeGameViewsNow();
        co_return;
    }

    const auto intro = ShowLineAsync(gameplayState_->IntroPopupInput(), token);
    co_await intro;
    if (topView_) topView_->DisplayForStep2(levelData_->CurrentGrid->Theme());
    if (token.IsCancellationRequested()) {
        DisposeGameViewsNow();
        co_return;
    }

    float timerValue = config_->Step2().Timer();
    const auto preStart =
        ShowLineAsync(gameplayState_->PreStartTimerPopupInput(SecondsText(timerValue)), token);
    co_await preStart;

    // Runs at most twice. A loss in the first pass can earn one more countdown, and after that
    // pass didProposeExtraTime_ breaks the loop whatever the outcome. A win or a cancellation
    // comes back as stop.
    while (!token.IsCancellationRequested()) {
        const auto game = GameLoopAsync(timerValue, token);
        const bool stop = co_await game;
        if (stop || didProposeExtraTime_) break;
        const auto scenario =
            SharedData::Get<AdSharedData>()->GetAdScenarioByType(AdScenarioType::scenarioTimeoutStep2);
        if (!scenario || !scenario->IsAvailable()) break;
        const auto offer = Step2TimeoutController::StartAsync(token);
        const bool earned = co_await offer;
        didProposeExtraTime_ = true;
        if (!earned) break;
        // A quantity of 30 gives a countdown of 29.5 seconds. The next pass goes on with the same
        // grid_, but counts the entries on each word from zero again and starts from the score
        // that the loss reset.
        timerValue = static_cast<float>(scenario->quantity) - 0.5f;
    }

    SharedData::Get<GameplayEvents>()->OnSettingsVisibilityRequested.Raise(true);
}

Task<bool> GameplayControllerStep2::GameLoopAsync(float timerValue, CancellationToken token) {
    CancellationSource cts(token);
    const auto timerContainer = SharedData::Get<GameplayTimerContainer>();
    // The display hides above the configured countdown, an extra time's shorter one included.
    timerContainer->SetHideTimerAboveValue(config_->Step2().Timer());

    // The task is kept in a variable because it is needed after the race: on a timeout the code
    // below still has to see how it ends.
    const Task<void> game = GameAsync(cts.Token());
    bool success = false;
    float timeLeft = 0.0f;
    std::exception_ptr failure;
    try {
        const auto race = GameplayTimer::WrapTaskAsync(timerValue, {}, game, "chronoVexo", cts.Token());
        const auto outcome = co_await race;
        success = outcome.first;
        timeLeft = outcome.second;
    } catch (const OperationCanceled&) {
        // Only the run's token cancels this race.
    } catch (...) {
        failure = std::current_exception();
    }
    // Cleared ahead of each exit below, the failing one included, so the threshold does not
    // outlast this countdown.
    timerContainer->SetHideTimerAboveValue(std::nullopt);
    if (failure) {
        cts.Cancel();
        std::rethrow_exception(failure);
    }
    // Returning true only tells RunAsync to stop, it does not mean a win; the result stays false.
    if (token.IsCancellationRequested()) {
        cts.Cancel();
        co_return true;
    }

    if (success) {
        // The time left becomes points: 12.5 seconds add 12, and 13.5 seconds add 14.
        levelData_->Score = Engine::SaturatingAdd(levelData_->Score, RoundHalfEven(timeLeft));
        if (Debug::isDebugBuild)
            Debug::Log(fmt::format("[{0}] Victory! timeLeft:{1} score={2}", TypeName, ToText(timeLeft),
                                   levelData_->Score));
        if (gridView_) gridView_->UpdateView(false);
        const auto victory = Victory(cts.Token());
        co_await victory;
        co_return true;
    }

    if (Debug::isDebugBuild)
        Debug::Log(fmt::format("[{0}] Timeout! timeLeft:{1}", TypeName, ToText(timeLeft)));
    // The swipe, or the word entry that is open, ends; its outcome decides.
    cts.Cancel();
    // During a swipe the flag already holds false and the wait ends at once. With an entry open it
    // is empty until GameAsync has dealt with the result. The finished game is the second way out,
    // for one that ends without setting the flag.
    const auto entryEnded = Async::WaitUntil(
        [this, game] { return aftertimeWordGuessedResult_.has_value() || game.IsCompleted(); });
    co_await entryEnded;
    // Called for its exception only: a game that broke down passes its error on here and is not
    // taken for a defeat.
    if (!aftertimeWordGuessedResult_ && game.IsCompleted() && !game.IsCanceled()) game.Result();

    // Both conditions count. A word typed correctly as the time runs out still loses when another
    // word is locked. A win on this path adds no points for time left.
    if (aftertimeWordGuessedResult_.value_or(false) && grid_->LockedWordsCount() <= 0) {
        if (Debug::isDebugBuild)
            Debug::Log(fmt::format("[{0}] Aftertime Victory! timeLeft: {1}", TypeName, ToText(timeLeft)));
        if (gridView_) gridView_->UpdateView(false);
        // Victory gets the run's token here, since cts was cancelled above and would cut the
        // celebration short.
        const auto victory = Victory(token);
        co_await victory;
        co_return true;
    }
    if (Debug::isDebugBuild)
        Debug::Log(fmt::format("[{0}] Aftertime Defeat! timeLeft: {1}", TypeName, ToText(timeLeft)));
    // A lost countdown keeps none of its points. The false returned at the end lets RunAsync go on
    // to the extra-time offer.
    levelData_->ResetScore();
    SetResult(false);
    const auto defeat = Defeat(token);
    co_await defeat;
    co_return false;
}

// The pair is (cancelled, word), and a missing view counts as cancelled, which ends GameAsync. The
// method is static and gets all it needs as arguments, so it does not depend on members that a
// later run replaces.
Task<GameplayControllerStep2::SwipeResult> GameplayControllerStep2::SwipeAsync(
    ViewHandle<IGridView> gridView, std::shared_ptr<RuntimeGrid> grid, CancellationToken token) {
    if (!gridView) co_return SwipeResult{true, nullptr};
    const auto swipe = gridView->OnSwipeAsync(
        [grid](const std::shared_ptr<GridWord>& word) { return grid->IsWordClosed(word); }, token);
    // Waiting on Done() lets a cancellation be read as a state afterwards, without an exception to
    // catch; Result() is then read only for a swipe that was not cancelled.
    co_await swipe.Done();
    if (swipe.IsCanceled()) co_return SwipeResult{true, nullptr};
    co_return SwipeResult{false, swipe.Result()};
}

// Each turn has two phases: a swipe picks a word while the letter bonus is on offer, then
// EnterWordController asks for it. A right word is scored; after a wrong one the loop goes round
// again. The game ends when no word is locked or the swipe is cancelled.
Task<void> GameplayControllerStep2::GameAsync(CancellationToken token) {
    // Kept here: a leave disposes the views and a later run replaces the members.
    const auto grid = grid_;
    const auto levelData = levelData_;
    const auto config = config_;
    const ViewHandle<ITopView> topView = topView_;
    const ViewHandle<IGridView> gridView = gridView_;

    // Entries opened on each word in this timed game, counted before each entry.
    std::map<std::shared_ptr<GridWord>, int> attempts;
    for (const auto& word : levelData->CurrentGrid->Words()) attempts[word] = 0;
    grid->CheckUnlockAllWords();
    const auto bonusExecution = SharedData::Get<BonusExecutionData>();

    while (grid->LockedWordsCount() > 0) {
        // False stands for "no entry open", so a timeout during the swipe has nothing to wait for
        // and counts as not guessed.
        aftertimeWordGuessedResult_ = false;

        bool cancelled = false;
        std::shared_ptr<GridWord> word;
        {
            // The handler is registered for the swipe phase only. The scope is disposed before the
            // entry opens, and a bonus used there comes in through onLetterUnlockedByBonus
            // instead.
            const auto letterBonus =
                std::make_shared<BonusExecutionData::Letter>([this] { ProcessLetterBonus(); });
            const auto scope = bonusExecution->Scope({letterBonus});
            // One source for the whole phase: the two hint tasks are not awaited, so cancelling it
            // once the swipe is over is what tells them to stop.
            CancellationSource phase(token);
            if (auto* view = gridView.Get()) {
                view->UpdateView(false);
                Async::Forget(view->AnimateHint(
                                  true, [grid] { return grid->GetNextLockedWord(); }, phase.Token()),
                              TypeName);
            }
            if (auto* bar = topView.Get()) Async::Forget(bar->ShowHint(true, true, phase.Token()), TypeName);

            // A letter bonus can unlock the last word without a swipe. This condition then ends a
            // wait that no swipe would end.
            std::function<bool()> abort = [grid] { return grid->LockedWordsCount() == 0; };
            std::function<Task<SwipeResult>(CancellationToken)> pick = [gridView,
                                                                        grid](CancellationToken swipeToken) {
                return SwipeAsync(gridView, grid, std::move(swipeToken));
            };
            std::function<GameplayBonuses::InputData()> bar = [topView] {
                return GameplayBonuses::InputData{topView, BonusType::Letter, BonusType::None};
            };
            const auto swipe = GameplayBonuses::WrapTaskAsync<SwipeResult>(abort, pick, bar, phase.Token());
            co_await swipe.Done();
            if (swipe.IsCanceled()) {
                cancelled = true;
            } else {
                std::tie(cancelled, word) = swipe.Result();
            }
            // Remembered for NoticeUnlockLetterByBonus, which needs the word being typed when a
            // bonus is used during the entry.
            word_ = word;
            phase.Cancel();
            phase.Release();
            scope->Dispose();
        }
        if (cancelled) co_return;
        if (!word) {
            if (token.IsCancellationRequested()) co_return;
            // No word was picked, yet nothing was cancelled. The loop condition decides: another
            // swipe if a word is still locked, otherwise the game is complete.
            continue;
        }

        GameplayBonuses::InputData nothingOffered{topView, BonusType::None, BonusType::None};
        // Nothing is offered in the bar while the word is typed, and the entry does not wait for
        // this task.
        Async::Forget(GameplayBonuses::StartAsync(std::move(nothingOffered), token), TypeName);
        attempts[word] += 1;
        if (auto* view = gridView.Get()) {
            const auto clear = view->AnimateClearGrid(word);
            co_await clear;
        }
        // From here until the flag is set at the end of the turn the word is undecided, and a
        // timeout makes GameLoopAsync wait for it.
        aftertimeWordGuessedResult_.reset();

        EnterWordController::InputData input;
        input.word = word;
        input.topView = topView;
        // The grid's own countdown is already running, so the entry is opened without one.
        input.enableTimer = false;
        input.onLetterUnlockedByBonus = [this](const std::string& letter) {
            NoticeUnlockLetterByBonus(Engine::Utf8ToUtf16(letter), false);
        };
        input.isTutorialAllowed = isTutorialForEnterWordAllowed_;
        const auto entry = EnterWordController::StartAsync(std::move(input), token);
        const EnterWordController::ResultData result = co_await entry;

        // Only the first entry of a run may show the tutorial. An extra countdown does not bring
        // it back, as the flag is set to true in RunAsync alone.
        isTutorialForEnterWordAllowed_ = false;
        if (auto* view = gridView.Get()) {
            view->UpdateView(false);
            const auto populate = view->AnimatePopulateGrid(word, result.guessed);
            co_await populate;
        }
        if (result.guessed) {
            // Has to come before the flag is set below, because GameLoopAsync counts the locked
            // words as soon as it sees a right answer.
            grid->CheckUnlockAllWords();
            const int count = attempts[word];
            const auto& scores = config->Step2();
            // The count includes the entry just made, so a first try reads 1. If ScoreMid were 5,
            // a word with a lettersCount of 6 guessed on the second entry would gain 30.
            const int points = count <= 1   ? scores.ScoreMax()
                               : count == 2 ? scores.ScoreMid()
                                            : scores.ScoreMin();
            const int gained = Engine::SaturatingMultiplyAdd(0, points, result.lettersCount);
            levelData->Score = Engine::SaturatingAdd(levelData->Score, gained);
            if (Debug::isDebugBuild)
                Debug::Log(fmt::format("[{0}] Guessed word! plus score={1} total score={2}", TypeName, gained,
                                       levelData->Score));
        }
        // Written last: it releases a waiting GameLoopAsync, which may reset the score or declare
        // the win, so the grid and the score have to be up to date by now.
        aftertimeWordGuessedResult_ = result.guessed;
    }
}

void GameplayControllerStep2::ProcessLetterBonus() {
    const auto letter = grid_ ? grid_->GetRandomLetter() : std::nullopt;
    // With no grid or no letter to give, the bonus logs an error and changes nothing.
    if (!letter || letter->empty()) {
        Debug::LogError(fmt::format("[{0}] Cannot execute letter bonus - what's next letter?", TypeName));
        return;
    }
    NoticeUnlockLetterByBonus(*letter, true);
    // Follows the unlocked letter at once, so the redraw and the abort condition in GameAsync both
    // work with the new number of locked words.
    grid_->CheckUnlockAllWords();
    if (gridView_) gridView_->UpdateView(false);
}

// There are two callers: a bonus used while swiping asks for sparkles on the grid, and one used
// during a word entry marks the letter's places in word_ instead. Both unlock the letter in grid_.
void GameplayControllerStep2::NoticeUnlockLetterByBonus(const std::u16string& letter, bool withSparkles) {
    Sound::Play("bonusLetter");
    if (!grid_) return;
    if (withSparkles) {
        // The callback holds its own handle and looks the view up for each cell, so a view that
        // has gone is skipped.
        const ViewHandle<IGridView> gridView = gridView_;
        grid_->UnlockLetter(letter, [gridView](int column, int line) {
            if (auto* view = gridView.Get()) view->PlaySparkleLetter(column, line);
        });
        return;
    }
    grid_->UnlockLetter(letter);
    if (!word_ || !gridView_) return;
    const std::u16string text = word_->Word();
    const std::string shown = Engine::Utf16ToUtf8(letter);
    // Marks each place where the letter occurs, not just the first: for "BANANA" and "A" these are
    // the indexes 1, 3 and 5.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text.compare(i, letter.size(), letter) == 0)
            gridView_->UnlockAnimatedLetterByBonus(static_cast<int>(i), shown);
}

Task<void> GameplayControllerStep2::Victory(CancellationToken token) {
    Sound::Play("gridComplete");
    DisposableAction overlay = HideSettingsScoped();
    std::exception_ptr failure;
    try {
        // Set before the first wait, so leaving during the confetti or the reward does not turn
        // the win into a loss.
        SetResult(true);
        Debug::Log(fmt::format("[{0}] Victory", TypeName));
        Debug::Log("<b> CONGRATULATIONS! LEVEL COMPLETE! </b>");
        Sound::Play("applause");
        if (auto* bar = topView_.Get()) {
            const auto confetti = bar->ShootConfettis(token);
            co_await confetti;
        }
        Debug::Log("<b><i> (CONGRATULATIONS FINISHED) </i></b>");
        // A mission step closes with the host's line alone, other levels go through VictoryStep2.
        // The operations object is a local of this coroutine and lives until that task has been
        // awaited.
        if (!IsMission()) {
            GameplayStateOperations operations;
            const auto reward = operations.VictoryStep2(token);
            co_await reward;
        } else {
            const auto line = HostSpeechPopUpController::ShowLocalizedAsync(
                "MISSION_SUCCESS", token, HostSpeechPopUpController::defaultTimeout);
            co_await line;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // The settings overlay comes back on both ways out, before a failure or cancellation travels
    // on to the caller.
    overlay.Dispose();
    if (failure) std::rethrow_exception(failure);
}

// RunAsync makes the extra-time offer only after this has finished, so the player first gets the
// half-second pause and the host's line. Leaving can interrupt either wait, as both take the
// token.
Task<void> GameplayControllerStep2::Defeat(CancellationToken token) {
    Sound::Play("boo");
    DisposableAction overlay = HideSettingsScoped();
    std::exception_ptr failure;
    try {
        SetResult(false);
        Debug::Log(fmt::format("[{0}] Defeat", TypeName));
        Debug::Log("<b> DEFEAT! </b>");
        Debug::Log("<i>(waiting 500ms to let player analyze how much of a loser he is)</i>");
        const auto pause = Async::DelayMilliseconds(500, token);
        co_await pause;
        Debug::Log("<b><i> (DEFEAT WAITING FINISHED) </i></b>");
        const auto line = HostSpeechPopUpController::ShowLocalizedAsync(
            IsMission() ? "MISSION_FAIL" : "STEP2_DEFEAT", token, HostSpeechPopUpController::defaultTimeout);
        co_await line;
    } catch (...) {
        failure = std::current_exception();
    }
    // The exception was held back so that the overlay is restored first, as in Victory.
    overlay.Dispose();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace Vexo
