/*
 * Plays one step-1 level as a queue of steps in runner_: the intro, a promo check and the grid's
 * appearance, then rounds in which a question gives a letter and the player may pick and type a
 * word containing it. Steps choose what follows by replacing the queue, and the level is over when
 * nothing is left in it. They pass data through fields such as word_, grid_ and the two view
 * handles, which RunAsync prepares before the first step. After a cancelled wait, a step closes
 * the views through the callback kept in the shared level data.
 */
#include "game/Gameplay/Step1/GameplayControllerStep1.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "engine/async/Scheduler.h"
#include "engine/text/Utf.h"
#include "game/Configs/GameplayConfig/IGameplayConfig.h"
#include "game/Configs/GameplayConfig/IGameplayConfigProvider.h"
#include "game/Debug.h"
#include "game/Framework/Shop/PromoStep1Controller.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Framework/Sound/Sound.h"
#include "game/Gameplay/Bonuses/BonusExecutionData.h"
#include "game/Gameplay/Dialogs/HostSpeechPopUpController.h"
#include "game/Gameplay/GameplayEvents.h"
#include "game/Gameplay/GameplayStateOperations.h"
#include "game/Gameplay/Step1/EnterWordController.h"
#include "game/Gameplay/Step1/NoMoreQuestionsPopupController.h"
#include "game/Gameplay/Step1/QuestionController.h"
#include "game/Gameplay/Step1/VexoButtonPopupController.h"
#include "game/Gameplay/Tutorial/IStep1State.h"
#include "game/Models/GridWord.h"
#include "game/Models/Level.h"
#include "game/Models/LevelSharedData.h"
#include "game/Models/PromoStep1SharedData.h"
#include "game/Models/RuntimeGrid.h"

namespace Vexo {
namespace {

constexpr std::string_view ClassName = GameplayControllerStep1::TypeName;

// The settings overlay stays away while a step's scope lives.
class SettingsHidden {
public:
    // Hiding in the constructor and showing in the destructor covers every way out of a step,
    // exceptions included.
    SettingsHidden() : events_(SharedData::Get<GameplayEvents>()) {
        events_->OnSettingsVisibilityRequested.Raise(false);
    }
    ~SettingsHidden() { events_->OnSettingsVisibilityRequested.Raise(true); }
    // A copy would raise the event again when destroyed, showing the settings while the first
    // object still hides them.
    SettingsHidden(const SettingsHidden&) = delete;
    SettingsHidden& operator=(const SettingsHidden&) = delete;

private:
    // Shared ownership keeps the events alive until the destructor has raised the last one.
    std::shared_ptr<GameplayEvents> events_;
};

}  // namespace

// Rounds the pay per letter first, then multiplies: 3 letters, 12.4 left and a reward of 10 give
// 22 each, 66 in all. In the default rounding mode nearbyint takes halves to the even number, so
// 22.5 gives 22 and 23.5 gives 24. EnterWordController uses it too when a word ends the level
// there.
int GameplayControllerStep1::WordPoints(int lettersCount, float timeLeft, int reward) {
    const float perLetter = std::nearbyint(timeLeft + static_cast<float>(reward));
    return lettersCount * static_cast<int>(perLetter);
}

// Binds a member function to this controller; the name travels with the step for the runner.
TaskRunner::Step GameplayControllerStep1::StepOf(
    Task<void> (GameplayControllerStep1::*method)(CancellationToken), std::string name) {
    return TaskRunner::Step::Of(this, method, std::move(name));
}

// The callback is taken out of the shared data before it is called, so a repeated call does
// nothing. That matters because a cancelled step calls this and RunAsync calls it again
// afterwards.
void GameplayControllerStep1::DisposeGameViews() {
    if (!levelData_) return;
    if (auto dispose = std::exchange(levelData_->DisposeGameViews, nullptr)) dispose();
}

void GameplayControllerStep1::DisposeViews() {
    topView_.Dispose();
    gridView_.Dispose();
}

Task<void> GameplayControllerStep1::RunAsync(CancellationToken token) {
    Sound::Play("levelSelection");
    // An empty result means neither won nor lost, and it stays so when the player gives up or a
    // round ends without a letter.
    SetResult(std::nullopt);
    levelData_ = SharedData::Get<LevelSharedData>();
    grid_ = levelData_->CurrentRuntimeGrid;
    if (!grid_ || !levelData_->CurrentLevel || !levelData_->Step1State)
        throw std::runtime_error("[GameplayControllerStep1] no step-1 level to play");
    const auto load = Services::GetService<IGameplayConfigProvider>()->GetAsync();
    config_ = co_await load;

    grid_->RestoreAllKeyboards();
    // Set before the first view is spawned, so closing through the shared data reaches the top bar
    // as well as the grid.
    levelData_->DisposeGameViews = [this] { DisposeViews(); };
    const auto spawn = SpawnViewAsync<ITopView>();
    topView_ = co_await spawn;
    if (!topView_) throw std::runtime_error("[GameplayControllerStep1] the top bar is missing");
    // Kept: the level-end popup that a tutorial victory runs clears the level it closes.
    const int levelNumber = levelData_->CurrentLevel->LevelNum();
    topView_->SetLevelLabel(levelNumber);

    questionIndex_ = 0;
    // Passed to each question round by shared pointer; NoticeUnlockLetterByBonus appends to the
    // same list, so letters revealed by bonuses are in it as well.
    questionGuessedLetters_ = std::make_shared<std::vector<std::string>>();
    questionGuessedLetters_->reserve(32);
    wordsToHighlight_.clear();
    word_ = nullptr;
    wordGuessed_ = false;
    didAnimateClearGrid_ = false;
    aftertimeWordGuessedResult_ = false;
    isTutorialForEnterWordAllowed_ = true;
    isTutorialForSelectWordAllowed_ = true;
    gameplayState_ = levelData_->Step1State;

    // ShowQuestionAsync is queued once here and comes back only when a later step queues it again,
    // which is how the rounds repeat.
    runner_.Replace(StepOf(&GameplayControllerStep1::ShowIntroAsync, "ShowIntroAsync"))
        .Add(TaskRunner::Step(&PromoStep1Controller::CheckShow, "CheckShow", "PromoStep1Controller"))
        .Add(StepOf(&GameplayControllerStep1::PreFirstQuestion, "PreFirstQuestion"))
        .Add(StepOf(&GameplayControllerStep1::ShowQuestionAsync, "ShowQuestionAsync"));
    std::exception_ptr failure;
    try {
        co_await runner_.ExcecuteAsync(token);
    } catch (...) {
        failure = std::current_exception();
    }
    // Cancellation can show up as an exception or as a step that simply returned, so the token is
    // tested rather than the failure. This runs before the rethrow so that the views are closed in
    // both cases.
    if (token.IsCancellationRequested()) {
        DisposeGameViews();
        runner_.Stop();
    }
    if (failure) std::rethrow_exception(failure);
    // Level 5 does not count and level 6 does. Comparing the optional with true leaves out both a
    // loss and an empty result.
    if (!token.IsCancellationRequested() && levelNumber > 5 && Result() == true)
        ++SharedData::Get<PromoStep1SharedData>()->LevelsCompleted;
}

// Called by both steps that need the grid. SetupGrid runs only on a freshly spawned view, so later
// rounds keep the one already on screen.
Task<void> GameplayControllerStep1::SpawnGridViewIfNeeded() {
    if (!gridView_) {
        const auto spawn = SpawnViewAsync<IGridView>();
        gridView_ = co_await spawn;
        if (!gridView_) throw std::runtime_error("[GameplayControllerStep1] the grid view is missing");
        gridView_->SetupGrid();
    }
}

Task<void> GameplayControllerStep1::ShowIntroAsync(CancellationToken token) {
    if (auto line = gameplayState_->IntroPopupInput()) {
        const auto speech = HostSpeechPopUpController::ShowAsync(std::move(*line), token);
        co_await speech;
    }
    // Stop drops the steps still queued; a bare return would let the runner go on to the next one.
    if (token.IsCancellationRequested()) {
        DisposeGameViews();
        runner_.Stop();
        co_return;
    }
    if (auto* top = topView_.Get()) top->DisplayForStep1();
}

Task<void> GameplayControllerStep1::PreFirstQuestion(CancellationToken token) {
    co_await SpawnGridViewIfNeeded();
    // With the exception suppressed, cancellation reaches the token check below, which closes the
    // views and ends the queue.
    co_await Async::SuppressCancellationThrow(gridView_->AnimateShowGrid(token));
    if (token.IsCancellationRequested()) {
        DisposeGameViews();
        runner_.Stop();
        co_return;
    }
    if (auto line = gameplayState_->PreFirstQuestionPopupInput()) {
        const auto speech = HostSpeechPopUpController::ShowAsync(std::move(*line), token);
        co_await speech;
        if (token.IsCancellationRequested()) {
            DisposeGameViews();
            runner_.Stop();
        }
    }
}

// One round: stock check, question, letter reveal, then a word to pick or a look at what is still
// locked. In each queue that holds this step it comes last, so returning without a Replace ends
// the level with the result as it stands.
Task<void> GameplayControllerStep1::ShowQuestionAsync(CancellationToken token) {
    co_await SpawnGridViewIfNeeded();
    if (questionIndex_ == 0) Sound::Play("apparitionGrille");
    // The first question is asked without the stock check.
    if (questionIndex_ > 0) {
        const auto check = NoMoreQuestionsPopupController::CheckShowAsync({}, token);
        const auto stock = co_await check;
        if (stock == NoMoreQuestionsPopupController::ResultData::Vexo) {
            runner_.Replace(StepOf(&GameplayControllerStep1::VexoAsync, "VexoAsync"));
            co_return;
        }
        if (token.IsCancellationRequested()) {
            if (Debug::isDebugBuild)
                Debug::Log("[" + std::string(ClassName) + "] QuestionController was CANCELLED");
            DisposeGameViews();
            co_return;
        }
        // Giving up at the empty stock ends the level with no result, as it does inside a
        // round: the question is never asked for free.
        if (stock == NoMoreQuestionsPopupController::ResultData::Cancel) co_return;
    }

    // This delay does not get the token, so it lasts its full second and cancellation is noticed
    // only by the check after it.
    co_await Async::DelayMilliseconds(1000);
    if (token.IsCancellationRequested()) {
        if (Debug::isDebugBuild)
            Debug::Log("[" + std::string(ClassName) +
                       "] Step1 was CANCELLED during delay before first question");
        DisposeGameViews();
        co_return;
    }

    const std::tuple<int, ViewHandle<ITopView>, std::shared_ptr<std::vector<std::string>>> input(
        questionIndex_, topView_, questionGuessedLetters_);
    const auto round = QuestionController::StartAsync(input, token);
    const auto [right, letter, vexo] = co_await round;
    if (token.IsCancellationRequested()) {
        if (Debug::isDebugBuild)
            Debug::Log("[" + std::string(ClassName) + "] QuestionController was CANCELLED");
        DisposeGameViews();
        co_return;
    }
    // Counted before the outcomes are told apart, so the next question goes through the stock
    // check whatever this round brought.
    ++questionIndex_;
    if (vexo) {
        runner_.Replace(StepOf(&GameplayControllerStep1::VexoAsync, "VexoAsync"));
        co_return;
    }
    if (!right) co_return;  // the round ended without a letter: no result

    // The new letter may have completed words that nobody typed; they are opened before the view
    // is refreshed and the locked words are counted.
    grid_->CheckUnlockAllWords();
    co_await Async::SuppressCancellationThrow(gridView_->UpdateViewForLetterGuessed(token));
    if (token.IsCancellationRequested()) {
        if (Debug::isDebugBuild)
            Debug::Log("[" + std::string(ClassName) + "] UpdateViewForLetterGuessed was CANCELLED");
        DisposeGameViews();
        co_return;
    }
    wordsToHighlight_ = levelData_->CurrentRuntimeGrid->GetWordsWithLetter(Engine::Utf8ToUtf16(letter));
    if (!wordsToHighlight_.empty()) {
        co_await Async::DelayMilliseconds(250);
        std::vector<std::u16string> texts;
        texts.reserve(wordsToHighlight_.size());
        for (const auto& word : wordsToHighlight_) texts.push_back(word->Word());
        if (auto* view = gridView_.Get()) view->HighlightWords(std::move(texts));
        // Returns straight after, because the selection's callbacks have the task of queuing what
        // comes next.
        co_await SelectWordAsync(token);
        co_return;
    }
    co_await Async::SuppressCancellationThrow(
        gridView_->AnimateWords(grid_->GetWordsWithLastUnlockedLetter(), token));
    // Reached when the letter leads to no word to pick: either the grid is complete, or the offer
    // to finish it comes before the next question.
    if (grid_->LockedWordsCount() == 0) {
        if (Debug::isDebugBuild)
            Debug::Log(
                fmt::format("[{0}] Unlocked all words by questions or bonueses with letter {1}; grid:\n{2}",
                            ClassName, letter, grid_->ToString()));
        runner_.Replace(StepOf(&GameplayControllerStep1::Victory, "Victory"));
    } else {
        runner_
            .Replace(StepOf(&GameplayControllerStep1::AskIfUserWantsToFinishTheGridWithVexo,
                            "AskIfUserWantsToFinishTheGridWithVexo"))
            .Add(StepOf(&GameplayControllerStep1::ShowQuestionAsync, "ShowQuestionAsync"));
    }
}

// Leaves the choice of a word to GameplayStateOperations and gives it callbacks instead of access
// to the fields: they store the picked word, keep the tutorial and grid-clear flags, and replace
// the queue for each way the selection can end. They capture this, which is fine while the
// operation is awaited here.
Task<void> GameplayControllerStep1::SelectWordAsync(CancellationToken token) {
    auto letter = std::make_shared<BonusExecutionData::Letter>([this] { ProcessLetterBonus(); });
    std::vector<std::shared_ptr<BonusExecutionData::BonusExecutionBase>> bonusExecs{letter};
    GameplayStateOperations operations;
    const auto select = operations.SelectWordStep1(
        config_, topView_, gridView_, grid_, wordsToHighlight_,
        [this](std::shared_ptr<GridWord> word) { word_ = std::move(word); }, std::move(bonusExecs),
        [this] { return isTutorialForSelectWordAllowed_; },
        [this] { isTutorialForSelectWordAllowed_ = false; }, runner_, [this] { didAnimateClearGrid_ = true; },
        [this](bool offerVexo) {
            // Queues the entry, then the grid refresh, then the next question. Either middle step
            // refreshes the grid, since the one with the offer starts by calling
            // PopulateGridWithNoExtraFeatures.
            runner_.Replace(StepOf(&GameplayControllerStep1::ShowEnterWordAsync, "ShowEnterWordAsync"));
            if (offerVexo) {
                runner_.Add(StepOf(&GameplayControllerStep1::AskIfUserWantsToFinishTheGridWithVexo,
                                   "AskIfUserWantsToFinishTheGridWithVexo"));
            } else {
                runner_.Add(StepOf(&GameplayControllerStep1::PopulateGridWithNoExtraFeatures,
                                   "PopulateGridWithNoExtraFeatures"));
            }
            runner_.Add(StepOf(&GameplayControllerStep1::ShowQuestionAsync, "ShowQuestionAsync"));
        },
        [this](bool withTimer) {
            if (withTimer) {
                runner_.Replace(StepOf(&GameplayControllerStep1::VexoAsync, "VexoAsync"));
            } else {
                runner_.Replace(
                    StepOf(&GameplayControllerStep1::VexoWithoutTimerAsync, "VexoWithoutTimerAsync"));
            }
        },
        [this] { runner_.Replace(StepOf(&GameplayControllerStep1::Victory, "Victory")); }, token);
    co_await select;
}

Task<void> GameplayControllerStep1::ShowEnterWordAsync(CancellationToken token) {
    if (!word_) {
        Debug::LogError("[" + std::string(ClassName) + "] no word was picked to enter");
        co_return;
    }
    // A question or bonus may have opened the picked word meanwhile. Nothing is typed or scored
    // then, and the steps queued behind carry on.
    if (grid_->IsWordOpen(word_)) {
        if (Debug::isDebugBuild)
            Debug::Log(fmt::format("[{0}] word {1} is already opened by question or bonus. grid:\n{2}",
                                   ClassName, Engine::Utf16ToUtf8(word_->Word()), grid_->ToString()));
        co_return;
    }
    // Empty while the entry is running, then true or false once it has an outcome.
    aftertimeWordGuessedResult_ = std::nullopt;
    Sound::Play("cartouche2");
    EnterWordController::InputData input;
    input.word = word_;
    input.topView = topView_;
    input.enableTimer = !levelData_->Vexo;
    // No sparkles are asked for, as the entry row plays its own; the letter is animated in the
    // grid's word instead.
    input.onLetterUnlockedByBonus = [this](const std::string& letter) {
        NoticeUnlockLetterByBonus(letter, false);
    };
    input.isTutorialAllowed = isTutorialForEnterWordAllowed_;
    const auto entry = EnterWordController::StartAsync(std::move(input), token);
    const EnterWordController::ResultData result = co_await entry;
    // The optional tutorial is allowed for the first entry of the level only, whether or not that
    // word was guessed.
    isTutorialForEnterWordAllowed_ = false;
    // The entry has already added the points and shown the victory, so the queued refresh and
    // question must not run.
    if (result.didHandleVictory) {
        runner_.Stop();
        co_return;
    }
    if (result.guessed) {
        const int reward =
            levelData_->Vexo ? config_->Step1().VexoPtsReward() : config_->Step1().GridPtsReward();
        const int points = WordPoints(result.lettersCount, result.timeLeft, reward);
        levelData_->Score += points;
        if (Debug::isDebugBuild)
            Debug::Log(fmt::format("[{0}] {1} guessed word! plus score={2} total score={3}", ClassName,
                                   "ShowEnterWordAsync", points, levelData_->Score));
    }
    // Read by PopulateGridWithNoExtraFeatures, which passes it on to the grid's animation.
    wordGuessed_ = result.guessed;
    aftertimeWordGuessedResult_ = result.guessed;
    if (result.guessed) Debug::Log("guessed");
}

// Refreshes the grid by a direct call rather than a queued step, because the locked count below
// must include words completed by the last entry. Declining the offer leaves the queue alone, so
// the question behind it follows; accepting replaces that question.
Task<void> GameplayControllerStep1::AskIfUserWantsToFinishTheGridWithVexo(CancellationToken token) {
    const auto populate = PopulateGridWithNoExtraFeatures(token);
    co_await populate;
    if (grid_->LockedWordsCount() == 0) {
        runner_.Replace(StepOf(&GameplayControllerStep1::Victory, "Victory"));
        co_return;
    }
    const auto offer = VexoButtonPopupController::StartAsync(token);
    const bool taken = co_await offer;
    if (token.IsCancellationRequested()) {
        DisposeGameViews();
        co_return;
    }
    if (taken) runner_.Replace(StepOf(&GameplayControllerStep1::VexoAsync, "VexoAsync"));
}

Task<void> GameplayControllerStep1::PopulateGridWithNoExtraFeatures(CancellationToken) {
    grid_->CheckUnlockAllWords();
    if (auto* view = gridView_.Get()) view->UpdateView(false);
    // The flag is set when the selection has animated the grid clear. Resetting it makes the
    // refill play once per clear, and it is reset even if the view has gone.
    if (didAnimateClearGrid_) {
        if (auto* view = gridView_.Get()) {
            const auto populate = view->AnimatePopulateGrid(word_, wordGuessed_);
            co_await populate;
        }
        didAnimateClearGrid_ = false;
    }
}

Task<void> GameplayControllerStep1::Victory(CancellationToken token) {
    Sound::Play("gridComplete");
    // Lives in the coroutine frame, so the settings stay hidden across all the waits below.
    const SettingsHidden hidden;
    // Set before the celebration, so cancelling the confetti does not take the win away.
    SetResult(true);
    Debug::Log("[" + std::string(ClassName) + "] Victory");
    Debug::Log("<b> CONGRATULATIONS! LEVEL COMPLETE! </b>");
    Sound::Play("applause");
    if (auto* top = topView_.Get()) co_await Async::SuppressCancellationThrow(top->ShootConfettis(token));
    Debug::Log("<b><i> (CONGRATULATIONS FINISHED) </i></b>");
    GameplayStateOperations operations;
    const auto victory = operations.VictoryStep1(token);
    co_await victory;
}

Task<void> GameplayControllerStep1::Defeat(CancellationToken token) {
    const SettingsHidden hidden;
    SetResult(false);
    Debug::Log("[" + std::string(ClassName) + "] Defeat");
    Sound::Play("boo");
    // This delay does take the token, unlike the one before a question. If it throws, the speech
    // is skipped, the result is already false and the settings still come back.
    co_await Async::DelayMilliseconds(1000, token);
    const auto speech = HostSpeechPopUpController::ShowLocalizedAsync(
        "STEP1_FAIL", token, HostSpeechPopUpController::defaultTimeout);
    co_await speech;
}

// The letter bonus while a word is being selected. The order matters: the letter goes into the
// grid, words it completes are opened, the view is redrawn, and only then is the locked count
// read. If none are left, Victory replaces whatever was queued.
void GameplayControllerStep1::ProcessLetterBonus() {
    const auto letter = grid_->GetNextLetter();
    if (!letter) {
        Debug::LogError("[" + std::string(ClassName) + "] a letter bonus with no letter left to reveal");
        return;
    }
    NoticeUnlockLetterByBonus(Engine::Utf16ToUtf8(*letter), true);
    grid_->CheckUnlockAllWords();
    if (auto* view = gridView_.Get()) view->UpdateView(false);
    if (grid_->LockedWordsCount() == 0) runner_.Replace(StepOf(&GameplayControllerStep1::Victory, "Victory"));
}

// Records a bonus letter and shows it in one of two ways: sparkles over the grid cells during
// selection, or an animation of the picked word's letters during word entry.
void GameplayControllerStep1::NoticeUnlockLetterByBonus(const std::string& letter, bool withSparkles) {
    questionGuessedLetters_->push_back(letter);
    Sound::Play("bonusLetter");
    const std::u16string text = Engine::Utf8ToUtf16(letter);
    const auto& runtime = levelData_->CurrentRuntimeGrid;
    if (!runtime) return;
    if (withSparkles) {
        // The callback gets its own copy of the handle and resolves it at each cell, so it needs
        // neither this controller nor a view that is still open.
        auto view = gridView_;
        runtime->UnlockLetter(text, [view](int column, int line) {
            if (auto* grid = view.Get()) grid->PlaySparkleLetter(column, line);
        });
        return;
    }
    runtime->UnlockLetter(text);
    // The loop below compares single UTF-16 units, so only a letter of exactly one unit can be
    // matched.
    if (!word_ || text.size() != 1) return;
    const std::u16string wordText = word_->Word();
    // The view is given positions within the word, not grid cells, and each occurrence is
    // animated: A in BANANA gives 1, 3 and 5.
    for (std::size_t i = 0; i < wordText.size(); ++i) {
        if (wordText[i] != text.front()) continue;
        if (auto* view = gridView_.Get()) view->UnlockAnimatedLetterByBonus(static_cast<int>(i), letter);
    }
}

}  // namespace Vexo
