/*
 * Runs the finishing move, in which the player has to open the locked words one after another.
 * VexoGameLoopAsync does the playing: it waits for a swiped word, has ShowEnterWordAsync take its
 * typing, and stops at the first wrong word. VexoAsync races that loop against a countdown, while
 * VexoWithoutTimerAsync awaits it alone. Both then turn the outcome into the next queued step,
 * Victory or Defeat, or take the views down when the move was cancelled. The loop and its callers
 * share word_, wordGuessed_ and aftertimeWordGuessedResult_, so two moves must not run at once.
 */
#include <fmt/format.h>

#include "engine/async/Scheduler.h"
#include "game/Configs/GameplayConfig/IGameplayConfig.h"
#include "game/Debug.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Framework/Sound/Sound.h"
#include "game/Gameplay/Bonuses/BonusExecutionData.h"
#include "game/Gameplay/Bonuses/GameplayBonuses.h"
#include "game/Gameplay/Dialogs/HostSpeechPopUpController.h"
#include "game/Gameplay/Step1/GameplayControllerStep1.h"
#include "game/Gameplay/Timer/GameplayTimer.h"
#include "game/Gameplay/Tutorial/IStep1State.h"
#include "game/Models/GridWord.h"
#include "game/Models/LevelSharedData.h"
#include "game/Models/RuntimeGrid.h"

namespace Vexo {
namespace {

constexpr std::string_view ClassName = GameplayControllerStep1::TypeName;

}  // namespace

// Four endings are told apart in a fixed order: cancelled by exception, stopped through the token,
// loop finished, countdown expired. Each ending that isn't a victory resets the score first.
Task<void> GameplayControllerStep1::VexoAsync(CancellationToken token) {
    Sound::PlayClick();
    Sound::Play("buzzerVexo");
    Debug::Log("VexoAsync");
    levelData_->Vexo = true;
    if (auto* top = topView_.Get()) top->DisplayForStep1Vexo();
    if (auto* view = gridView_.Get()) view->UnHighlight();

    // Linked to the step's token, so leaving the level also cancels the move. The loop and the
    // countdown both run on this source's token.
    CancellationSource move(token);
    using Race = std::tuple<bool, bool, float>;
    Race race(false, false, 0.0f);
    bool cancelled = false;
    try {
        const Task<bool> loop = VexoGameLoopAsync(move.Token());
        const auto wrapped = GameplayTimer::WrapTaskAsync<bool>(config_->Step1().VexoTimer(), {}, loop,
                                                                "chronoVexo", move.Token());
        race = co_await wrapped;
    } catch (const OperationCanceled&) {
        // A coroutine can't co_await inside a catch handler, so the handler only sets a flag and
        // the ending is dealt with below.
        cancelled = true;
    }
    const auto [finished, allFound, timeLeft] = race;

    // Nothing is queued here: with the views gone there is no grid left for a Victory or Defeat
    // step.
    if (cancelled) {
        Debug::Log("<b>VexoAsync CANCELLED by user</b>");
        move.Release();
        levelData_->ResetScore();
        DisposeGameViews();
        co_return;
    }
    // Must come before the test of finished. The loop also returns true when the token stops it
    // between words, and that true would otherwise count as a victory.
    if (move.IsCancellationRequested()) {
        Debug::Log("<b>VexoAsync STOPPED by timer</b>");
        move.Release();
        levelData_->ResetScore();
        runner_.Replace(StepOf(&GameplayControllerStep1::Defeat, "Defeat"));
        co_return;
    }
    // From here the outcome is fixed. Cancelling ends what still runs on the move's token, such as
    // the empty bonus bar the loop starts on its way out.
    move.Cancel();
    move.Release();
    if (finished) {
        if (Debug::isDebugBuild)
            Debug::Log(fmt::format("[{0}] {1} Finished! timeLeft: {2}", ClassName, "VexoAsync", timeLeft));
        if (allFound) {
            runner_.Replace(StepOf(&GameplayControllerStep1::Victory, "Victory"));
        } else {
            levelData_->ResetScore();
            runner_.Replace(StepOf(&GameplayControllerStep1::Defeat, "Defeat"));
        }
        co_return;
    }

    // The countdown ran out; the word being typed then is judged first.
    if (Debug::isDebugBuild)
        Debug::Log(fmt::format("[{0}] {1} Timeout! timeLeft: {2}", ClassName, "VexoAsync", timeLeft));
    // The loop stores false before each pick, so a countdown that expires while the player is
    // still choosing a word finds a value and passes straight on to defeat.
    const auto judged = Async::WaitUntil([this] { return aftertimeWordGuessedResult_.has_value(); });
    co_await judged;
    // A right last-moment word is not enough by itself. With two words still locked, guessing one
    // leaves a count of 1 and the move is lost.
    if (aftertimeWordGuessedResult_ == true && grid_->LockedWordsCount() == 0) {
        if (Debug::isDebugBuild)
            Debug::Log(
                fmt::format("[{0}] {1} Aftertime Victory! timeLeft: {2}", ClassName, "VexoAsync", timeLeft));
        runner_.Replace(StepOf(&GameplayControllerStep1::Victory, "Victory"));
    } else {
        levelData_->ResetScore();
        runner_.Replace(StepOf(&GameplayControllerStep1::Defeat, "Defeat"));
    }
}

// Same opening and cancellation handling as VexoAsync, but with no countdown there is no late word
// to judge. Defeat is reached only when the token was cancelled without the loop throwing.
Task<void> GameplayControllerStep1::VexoWithoutTimerAsync(CancellationToken token) {
    Sound::PlayClick();
    Sound::Play("buzzerVexo");
    levelData_->Vexo = true;
    if (auto* top = topView_.Get()) top->DisplayForStep1Vexo();
    if (auto* view = gridView_.Get()) view->UnHighlight();

    CancellationSource move(token);
    bool cancelled = false;
    try {
        // Whether every word was found plays no part: this tutorial move always wins.
        const Task<bool> loop = VexoGameLoopAsync(move.Token());
        co_await loop;
    } catch (const OperationCanceled&) {
        cancelled = true;
    }
    if (cancelled) {
        levelData_->ResetScore();
        DisposeGameViews();
    } else if (move.IsCancellationRequested()) {
        levelData_->ResetScore();
        runner_.Replace(StepOf(&GameplayControllerStep1::Defeat, "Defeat"));
    } else {
        move.Cancel();
        runner_.Replace(StepOf(&GameplayControllerStep1::Victory, "Victory"));
    }
    move.Release();
}

// Each pass handles one word: set up the bonus and hints, wait for a swipe, tear that down, then
// type the word. The typing gets the move's token, not the pick's, because the pick's source is
// cancelled by then.
Task<bool> GameplayControllerStep1::VexoGameLoopAsync(CancellationToken token) {
    const auto bonusData = SharedData::Get<BonusExecutionData>();
    if (auto line = gameplayState_->StartVexoModePopupInput()) {
        const auto speech = HostSpeechPopUpController::ShowAsync(std::move(*line), token);
        co_await speech;
    }
    const auto grid = grid_;
    while (grid->LockedWordsCount() > 0 && !token.IsCancellationRequested()) {
        if (Debug::isDebugBuild)
            Debug::Log(fmt::format("[{0}] VEXO MODE time={1} wordsLeft = {2}", ClassName,
                                   GameplayTimer::GetOrCreate().Result(), grid->LockedWordsCount()));
        aftertimeWordGuessedResult_ = false;
        // The letter bonus is registered for this pick only; the scope is disposed before typing
        // starts.
        auto letter = std::make_shared<BonusExecutionData::Letter>([this] { ProcessLetterBonus(); });
        const auto scope = bonusData->Scope({letter});

        // Ends the two hint animations and the swipe wait together once a word is picked, without
        // ending the move.
        CancellationSource choice(token);
        Debug::Log("<b>VexoGameLoopAsync GRID SHOW</b>");
        auto* view = gridView_.Get();
        if (view == nullptr) throw std::runtime_error("[GameplayControllerStep1] the grid view is gone");
        view->UpdateView(false);
        if (auto* top = topView_.Get()) Async::Forget(top->ShowHint(true, true, choice.Token()), ClassName);
        Async::Forget(view->AnimateHint(
                          true, [grid] { return grid->GetNextLockedWord(); }, choice.Token()),
                      ClassName);

        const auto gridView = gridView_;
        // Looks the view up when called, not when built. If the view has gone it yields a null
        // word; the loop then starts another pass, whose own view check throws.
        std::function<Task<std::shared_ptr<GridWord>>(CancellationToken)> swipe =
            [gridView, grid](CancellationToken t) {
                auto* target = gridView.Get();
                if (target == nullptr) return Task<std::shared_ptr<GridWord>>::FromResult(nullptr);
                return target->OnSwipeAsync(
                    [grid](const std::shared_ptr<GridWord>& w) { return grid->IsWordClosed(w); }, t);
            };
        const auto state = gameplayState_;
        const auto topView = topView_;
        // BonusesMask is read on each call, so the bar follows the state. The mask is cut down to
        // the letter bonus: a state offering letter and bomb still shows only letter here.
        std::function<GameplayBonuses::InputData()> bar = [topView, state] {
            return GameplayBonuses::InputData{topView, state->BonusesMask() & BonusType::Letter,
                                              BonusType::None};
        };
        std::shared_ptr<GridWord> picked;
        // Kept until the pick has been torn down, so hints and bonus scope are closed on failure
        // as well as on success.
        std::exception_ptr failure;
        try {
            const auto wait = GameplayBonuses::WrapTaskAsync<std::shared_ptr<GridWord>>(
                [grid] { return grid->LockedWordsCount() == 0; }, std::move(swipe), std::move(bar),
                choice.Token());
            picked = co_await wait;
        } catch (...) {
            failure = std::current_exception();
        }
        // ShowEnterWordAsync takes only a token, so the picked word travels through this field and
        // the verdict is read back from wordGuessed_.
        word_ = picked;
        choice.Cancel();
        Debug::Log("<b>VexoGameLoopAsync GRID HIDE</b>");
        choice.Release();
        scope->Dispose();
        if (failure) std::rethrow_exception(failure);
        // No word was picked. The loop condition decides what that means: no locked word left or a
        // stopped token ends the loop, otherwise the pick starts again.
        if (!picked) continue;

        if (auto* target = gridView_.Get()) {
            const auto clear = target->AnimateClearGrid(picked);
            co_await clear;
        }
        const auto entry = ShowEnterWordAsync(token);
        co_await entry;
        if (auto* target = gridView_.Get()) {
            const auto populate = target->AnimatePopulateGrid(picked, wordGuessed_);
            co_await populate;
        }
        if (!wordGuessed_) co_return false;
        // Has to run before the loop condition counts the locked words again, so that words it
        // opens are not asked for.
        grid->CheckUnlockAllWords();
    }
    if (auto* view = gridView_.Get()) view->UpdateView(false);
    // Puts the bonus buttons away: a bar offering nothing, which ends with the move.
    Async::Forget(GameplayBonuses::StartAsync(
                      GameplayBonuses::InputData{topView_, BonusType::None, BonusType::None}, token),
                  ClassName);
    co_return true;
}

}  // namespace Vexo
