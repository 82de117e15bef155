/*
 * Runs the word pick of a step-1 level, in which a highlighted word is swiped, the finishing-move
 * button is pressed or the countdown runs out. SelectWordStep1 packs its arguments into one shared
 * context, chooses a pick by tutorial state and number of locked words, and hands it to the
 * caller's runner as a step. The pick then works from that context and the shared level, timer and
 * bonus records, and reports through the context's callbacks. The letter tutorial picks no word
 * itself but queues a timed pick after it. The picks wait under a linked cancellation source, hold
 * a failure back, clean up and then rethrow.
 */
#include <algorithm>
#include <stdexcept>

#include "engine/async/Scheduler.h"
#include "game/Configs/GameplayConfig/IGameplayConfig.h"
#include "game/Debug.h"
#include "game/Framework/SequenceExtensions.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Framework/TaskRunner.h"
#include "game/Gameplay/Bonuses/GameplayBonuses.h"
#include "game/Gameplay/Dialogs/HostSpeechPopUpController.h"
#include "game/Gameplay/Dialogs/TutorialModule.h"
#include "game/Gameplay/GameplayStateOperations.h"
#include "game/Gameplay/Step1/GameplayControllerStep1.h"
#include "game/Gameplay/Timer/GameplayTimer.h"
#include "game/Gameplay/Tutorial/IStep1State.h"
#include "game/Gameplay/Tutorial/Step1Level1State.h"
#include "game/Gameplay/Tutorial/Step1Level2State.h"
#include "game/Gameplay/Tutorial/Step1Level4State.h"
#include "game/Models/GameplayTimerContainer.h"
#include "game/Models/GridWord.h"
#include "game/Models/LevelSharedData.h"
#include "game/Models/RuntimeGrid.h"

namespace Vexo {
namespace {

using MainTaskResult = GameplayControllerStep1::MainTaskResult;
using Context = std::shared_ptr<GameplayStateOperations::SelectWordContext>;

// A pick with no countdown in practice: the largest 32-bit integer as a float, 2^31 seconds.
// Kept a float throughout; it never passes through an integer.
constexpr float NoTimerSeconds = 2147483648.0f;

// A null state gives false, as dynamic_cast of a null pointer is null; a class derived from T
// counts as T.
template <class T>
bool Is(const IStep1State* state) {
    return dynamic_cast<const T*>(state) != nullptr;
}

// Empties the shared slot before running the disposer, so a second call, or one made from inside
// the disposer, finds nothing to do.
void DisposeGameViews() {
    auto levelData = SharedData::Get<LevelSharedData>();
    if (auto dispose = std::exchange(levelData->DisposeGameViews, nullptr)) dispose();
}

std::vector<std::u16string> TextsOf(const std::vector<std::shared_ptr<GridWord>>& words) {
    std::vector<std::u16string> texts;
    texts.reserve(words.size());
    for (const auto& word : words) texts.push_back(word->Word());
    return texts;
}

// A swipe may pick a highlighted word that still has a hidden cell.
std::function<bool(const std::shared_ptr<GridWord>&)> HighlightedAndClosed(const Context& context) {
    // The list is copied, so the filter doesn't depend on the context staying alive. Words match
    // by pointer, so another GridWord with the same letters is refused. The grid is read anew on
    // each call; with none in play no word passes.
    return [words = context->wordsToHighlight](const std::shared_ptr<GridWord>& word) {
        if (std::find(words.begin(), words.end(), word) == words.end()) return false;
        const auto grid = SharedData::Get<LevelSharedData>()->CurrentRuntimeGrid;
        return grid && grid->IsWordClosed(word);
    };
}

// For work that cannot go on without the view. Cleanup code calls gridView.Get() instead and skips
// a missing view, so that it doesn't throw.
IGridView& GridViewOf(const Context& context) {
    auto* view = context->gridView.Get();
    if (view == nullptr) throw std::runtime_error("[GameplayStateOperations] the grid view is gone");
    return *view;
}

// (0, the swiped word) or (1, none) for the finishing-move button, whichever comes first.
Task<std::pair<int, std::shared_ptr<GridWord>>> SwipeOrVexoAsync(Context context, CancellationToken token) {
    auto& view = GridViewOf(context);
    CancellationSource linked(token);
    const Task<std::shared_ptr<GridWord>> swipe =
        view.OnSwipeAsync(HighlightedAndClosed(context), linked.Token());
    const Task<void> vexo = view.OnVexoAsync(linked.Token());
    const auto race = Async::WhenAny({AsVoidTask(swipe), vexo});
    co_await race.Done();
    // The race is decided, so this stops just the wait that lost; otherwise it would go on
    // listening for input.
    linked.Cancel();
    // The index follows the order of the WhenAny list. SelectWordAsync branches on the same 0 and
    // 1, so both places must change together.
    const int winner = race.Result();
    if (winner == 0) co_return std::pair<int, std::shared_ptr<GridWord>>(0, swipe.Result());
    vexo.Result();
    co_return std::pair<int, std::shared_ptr<GridWord>>(1, nullptr);
}

// One start of the plain pick's wait: the hints, then the swipe or the button against the
// countdown, which resumes from `timerValue`.
Task<MainTaskResult> MainTask(Context context, std::shared_ptr<float> timerValue, CancellationToken token) {
    auto& view = GridViewOf(context);
    if (auto* top = context->topView.Get())
        Async::Forget(top->ShowHint(false, false, token), GameplayStateOperations::TypeName);
    Async::Forget(view.AnimateHint(false, context->wordsToHighlight, token),
                  GameplayStateOperations::TypeName);
    using Choice = std::pair<int, std::shared_ptr<GridWord>>;
    try {
        // The callback writes the seconds left into the shared value, which the next start reads.
        // If a wait that began at 15 is restarted with 9 left, the new race begins at 9.
        const auto race = GameplayTimer::WrapTaskAsync<Choice>(
            *timerValue, [timerValue](float left) { *timerValue = left; }, SwipeOrVexoAsync(context, token),
            "", token);
        const auto [hasResult, choice, timeLeft] = co_await race;
        co_return MainTaskResult(hasResult, {false, {choice.first, choice.second, {}}}, timeLeft);
    } catch (const OperationCanceled&) {
    }
    // Reached on cancellation. hasResult is false here as on a timeout, so the leading true of the
    // inner value tells the two apart for SelectWordAsync, which then drops the views instead of
    // choosing a word.
    co_return MainTaskResult(false, {true, {0, nullptr, {}}}, 0.0f);
}

// The step holds its own reference to the context, which keeps it alive after SelectWordStep1 has
// returned and until the pick runs.
TaskRunner::Step PickStep(Context context, std::string name,
                          std::function<Task<void>(Context, CancellationToken)> pick) {
    return TaskRunner::Step(
        [context, pick](CancellationToken token) { return pick(context, std::move(token)); }, std::move(name),
        std::string(GameplayStateOperations::TypeName));
}

TaskRunner::Step PlainPick(Context context) {
    return PickStep(std::move(context), "SelectWordAsync", &GameplayStateOperations::SelectWordAsync);
}

TaskRunner::Step FeaturesPick(Context context, bool needTimer, bool needVexoAfterEnterWord) {
    return PickStep(std::move(context), "SelectWordWithFeaturesAsync",
                    [needTimer, needVexoAfterEnterWord](Context c, CancellationToken token) {
                        return GameplayStateOperations::SelectWordWithFeaturesAsync(
                            std::move(c), needTimer, needVexoAfterEnterWord, std::move(token));
                    });
}

}  // namespace

// Hands the runner a pick and returns without running it. Arguments come by value because a
// coroutine keeps its parameters in its frame across suspensions, while a reference would still
// point at the caller's object. The runner is such a reference and must outlive the context.
Task<void> GameplayStateOperations::SelectWordStep1(
    std::shared_ptr<IGameplayConfig> config, ViewHandle<ITopView> topView, ViewHandle<IGridView> gridView,
    std::shared_ptr<RuntimeGrid> grid, std::vector<std::shared_ptr<GridWord>> wordsToHighlight,
    std::function<void(std::shared_ptr<GridWord>)> setWord,
    std::vector<std::shared_ptr<BonusExecutionData::BonusExecutionBase>> bonusExecs,
    std::function<bool()> isTutorialForSelectWordAllowed, std::function<void()> disallowTutorialForSelectWord,
    TaskRunner& runner, std::function<void()> callbackOnClearGrid,
    std::function<void(bool)> callbackToEnterWord, std::function<void(bool)> callbackToVexo,
    std::function<void()> callbackToVictory, CancellationToken mainToken) {
    auto context = std::make_shared<SelectWordContext>();
    context->config = std::move(config);
    context->topView = std::move(topView);
    context->gridView = std::move(gridView);
    context->grid = std::move(grid);
    context->wordsToHighlight = std::move(wordsToHighlight);
    context->setWord = std::move(setWord);
    context->bonusExecs = std::move(bonusExecs);
    context->isTutorialForSelectWordAllowed = std::move(isTutorialForSelectWordAllowed);
    context->disallowTutorialForSelectWord = std::move(disallowTutorialForSelectWord);
    // Borrowed, not owned: SelectWordWithLetterTutorial uses it at its end to queue the next pick.
    context->runner = &runner;
    context->callbackOnClearGrid = std::move(callbackOnClearGrid);
    context->callbackToEnterWord = std::move(callbackToEnterWord);
    context->callbackToVexo = std::move(callbackToVexo);
    context->callbackToVictory = std::move(callbackToVictory);
    if (!context->grid)
        throw std::invalid_argument("[GameplayStateOperations] word selection without a grid");

    const auto state = SharedData::Get<LevelSharedData>()->Step1State;
    if (!state || !state->NeedSpecialSelectWordHint()) {
        runner.Replace(PlainPick(context));
        co_return;
    }

    // The tutorial levels' picks.
    const int locked = context->grid->LockedWordsCount();
    const auto lines = state->StateSpecificPopupInputs();
    std::optional<HostSpeechPopUpController::InputData> line;
    if (!lines.empty()) line = lines.front();
    std::optional<HostSpeechPopUpController::InputData> said;
    // Stays the choice for a state of none of the types below, and for level 4 when its tutorial
    // is not allowed.
    TaskRunner::Step next = PlainPick(context);
    if (Is<Step1Level1State>(state.get())) {
        if (locked >= 2) said = line;
        next = FeaturesPick(context, false, false);
    } else if (Is<Step1Level2State>(state.get())) {
        // One locked word or none forces the button; two or more give a timed swipe and no spoken
        // line.
        if (locked < 2) {
            said = line;
            next = PickStep(context, "SelectWordWithForcedVexoButton", &SelectWordWithForcedVexoButton);
        } else {
            next = FeaturesPick(context, true, false);
        }
    } else if (Is<Step1Level4State>(state.get()) && context->isTutorialForSelectWordAllowed &&
               context->isTutorialForSelectWordAllowed()) {
        said = line;
        next = PickStep(context, "SelectWordWithLetterTutorial", &SelectWordWithLetterTutorial);
    }
    // The line is awaited before the pick is queued, so no countdown runs while the host speaks.
    // If the level is left meanwhile, the runner is stopped and no pick follows.
    if (said) {
        co_await GameplayStateOperations::SayAsync(std::move(said), mainToken);
        if (mainToken.IsCancellationRequested()) {
            DisposeGameViews();
            runner.Stop();
            co_return;
        }
    }
    runner.Replace(std::move(next));
}

// The plain pick: swipe, button, countdown and letter bonus at once. It ends cancelled, which
// drops the views; in victory, when no locked word is left; with the button; or with a word,
// swiped or random, that goes on to be entered.
Task<void> GameplayStateOperations::SelectWordAsync(Context context, CancellationToken token) {
    const auto levelData = SharedData::Get<LevelSharedData>();
    const auto timers = SharedData::Get<GameplayTimerContainer>();
    const auto scope = SharedData::Get<BonusExecutionData>()->Scope(context->bonusExecs);
    CancellationSource linked(token);
    std::exception_ptr failure;
    try {
        co_await Async::DelayMilliseconds(250);
        GridViewOf(context).HighlightWords(TextsOf(context->wordsToHighlight));

        const auto& step1 = context->config->Step1();
        // The count starts at hidden plus shown seconds, while the limit set next is the shown
        // part alone: 5 hidden and 10 shown give a start of 15 and a limit of 10. It is shared so
        // that it carries over between starts of MainTask.
        auto timerValue = std::make_shared<float>(step1.GridTimerHidden() + step1.GridTimer());
        timers->SetHideTimerAboveValue(step1.GridTimer());
        const auto state = levelData->Step1State;
        const auto grid = context->grid;
        // A factory, not a running task, so the wait can be started more than once, each time with
        // its own token but the same timerValue.
        std::function<Task<MainTaskResult>(CancellationToken)> task = [context,
                                                                       timerValue](CancellationToken t) {
            return MainTask(context, timerValue, std::move(t));
        };
        const auto topView = context->topView;
        // The mask leaves the letter bonus if the state has it and nothing otherwise, whatever
        // else the state offers.
        std::function<GameplayBonuses::InputData()> bar = [topView, state] {
            return GameplayBonuses::InputData{topView, state->BonusesMask() & BonusType::Letter,
                                              BonusType::None};
        };
        MainTaskResult result;
        std::exception_ptr waitFailure;
        try {
            const auto wait = GameplayBonuses::WrapTaskAsync<MainTaskResult>(
                [grid] { return grid->LockedWordsCount() == 0; }, std::move(task), std::move(bar),
                linked.Token());
            result = co_await wait;
        } catch (...) {
            // Held back so that the timer limit is reset and the button hidden first; the rethrow
            // then skips the code that handles the outcome.
            waitFailure = std::current_exception();
        }
        timers->SetHideTimerAboveValue(std::nullopt);
        if (auto* view = context->gridView.Get()) Async::Forget(view->HideVexoButton(token), TypeName);
        if (waitFailure) std::rethrow_exception(waitFailure);

        if (result.Cancelled()) {
            DisposeGameViews();
        } else {
            linked.Cancel();
            std::shared_ptr<GridWord> word;
            bool picked = true;
            // The wait ended without a swipe or a press. If a locked word remains, a random
            // highlighted one is taken for the player; if none does, victory is reported and no
            // word is set.
            if (!result.hasResult) {
                if (!grid->GetNextLockedWord()) {
                    context->callbackToVictory();
                    picked = false;
                } else {
                    word = SequenceExtensions::RandomOrDefault(context->wordsToHighlight);
                }
            } else if (result.WinnerIndex() == 0) {
                word = result.Word();
            } else if (result.WinnerIndex() == 1) {
                context->callbackToVexo(true);
                picked = false;
            }
            if (picked) {
                // The order matters: the word is stored, the grid animates away, the clearing is
                // reported, and only then does entering begin.
                context->setWord(word);
                const auto clear = GridViewOf(context).AnimateClearGrid(word);
                co_await clear;
                context->callbackOnClearGrid();
                context->callbackToEnterWord(true);
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    linked.Release();
    scope->Dispose();
    if (failure) std::rethrow_exception(failure);
}

// A swipe against the countdown, with no button race and no bonus bar. Without needTimer the
// countdown is endless in practice and both hints get true; needVexoAfterEnterWord goes unchanged
// to callbackToEnterWord.
Task<void> GameplayStateOperations::SelectWordWithFeaturesAsync(Context context, bool needTimer,
                                                                bool needVexoAfterEnterWord,
                                                                CancellationToken token) {
    const auto timers = SharedData::Get<GameplayTimerContainer>();
    CancellationSource linked(token);
    std::exception_ptr failure;
    try {
        co_await Async::DelayMilliseconds(250);
        auto& view = GridViewOf(context);
        view.HighlightWords(TextsOf(context->wordsToHighlight));
        const auto& step1 = context->config->Step1();
        // Without a timer, 5 hidden seconds plus 2^31 is still 2^31, because floats of that size
        // are 256 apart. The loss is harmless, as the sum only has to be huge.
        auto timerValue = std::make_shared<float>(step1.GridTimerHidden() +
                                                  (needTimer ? step1.GridTimer() : NoTimerSeconds));
        timers->SetHideTimerAboveValue(step1.GridTimer());
        if (auto* top = context->topView.Get())
            Async::Forget(top->ShowHint(false, !needTimer, linked.Token()), TypeName);
        Async::Forget(view.AnimateHint(!needTimer, context->wordsToHighlight, linked.Token()), TypeName);

        using Race = std::tuple<bool, std::shared_ptr<GridWord>, float>;
        Race race(false, nullptr, 0.0f);
        bool cancelled = false;
        try {
            const auto wait = GameplayTimer::WrapTaskAsync<std::shared_ptr<GridWord>>(
                *timerValue, [timerValue](float left) { *timerValue = left; },
                view.OnSwipeAsync(HighlightedAndClosed(context), linked.Token()), "", linked.Token());
            race = co_await wait;
        } catch (const OperationCanceled&) {
            cancelled = true;
        }
        timers->SetHideTimerAboveValue(std::nullopt);
        if (auto* grid = context->gridView.Get()) Async::Forget(grid->HideVexoButton(token), TypeName);
        if (cancelled) {
            DisposeGameViews();
        } else {
            linked.Cancel();
            const auto& [swiped, word, timeLeft] = race;
            // On a timeout `swiped` is false; then, or when the swipe gave no word, a random
            // highlighted word is taken.
            std::shared_ptr<GridWord> chosen =
                swiped && word ? word : SequenceExtensions::RandomOrDefault(context->wordsToHighlight);
            context->setWord(chosen);
            const auto clear = view.AnimateClearGrid(chosen);
            co_await clear;
            context->callbackOnClearGrid();
            context->callbackToEnterWord(needVexoAfterEnterWord);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // Needed when the wait fails with something other than a cancellation, which skips the reset
    // above; after a normal run it changes nothing.
    timers->SetHideTimerAboveValue(std::nullopt);
    linked.Release();
    if (failure) std::rethrow_exception(failure);
}

// Only the button completes this pick: there is no swipe, hint or countdown. Once open, the
// overlay stays up through the wait and is disposed on success, cancellation and failure alike.
Task<void> GameplayStateOperations::SelectWordWithForcedVexoButton(Context context, CancellationToken token) {
    CancellationSource linked(token);
    const auto open = TutorialModule::Vexoer();
    std::optional<DisposableAction> overlay = co_await open;
    std::exception_ptr failure;
    try {
        bool cancelled = false;
        try {
            const auto press = GridViewOf(context).OnVexoAsync(linked.Token());
            co_await press;
        } catch (const OperationCanceled&) {
            cancelled = true;
        }
        if (auto* view = context->gridView.Get()) Async::Forget(view->HideVexoButton(token), TypeName);
        if (cancelled) {
            DisposeGameViews();
        } else {
            linked.Cancel();
            context->callbackToVexo(false);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (overlay) overlay->Dispose();
    linked.Release();
    if (failure) std::rethrow_exception(failure);
}

Task<void> GameplayStateOperations::SelectWordWithLetterTutorial(Context context, CancellationToken token) {
    const auto levelData = SharedData::Get<LevelSharedData>();
    const auto state = levelData->Step1State;
    struct Tutorial {
        std::optional<DisposableAction> overlay;
        bool done = false;
    };
    // Shared, because the action appended to the bonus holds it too and may outlive this frame.
    auto tutorial = std::make_shared<Tutorial>();
    {
        const auto scope = SharedData::Get<BonusExecutionData>()->Scope(context->bonusExecs);
        CancellationSource linked(token);
        std::exception_ptr failure;
        try {
            const auto open = TutorialModule::Bonus(BonusType::Letter);
            tutorial->overlay = co_await open;
            if (const auto letter =
                    SharedData::Get<BonusExecutionData>()->Get<BonusExecutionData::Letter>()) {
                auto disallow = context->disallowTutorialForSelectWord;
                // Closes the overlay, turns the tutorial off for later picks and raises `done`
                // last, so the wait ends with both already settled.
                letter->AppendAction([tutorial, disallow] {
                    if (tutorial->overlay) tutorial->overlay->Dispose();
                    if (disallow) disallow();
                    tutorial->done = true;
                });
            }
            // Ends by cancellation alone, so the wait's normal end is the `done` condition, not
            // this task.
            std::function<Task<void>(CancellationToken)> never = [](CancellationToken t) {
                return CancellationOf(t);
            };
            const auto topView = context->topView;
            std::function<GameplayBonuses::InputData()> bar = [topView, state] {
                return GameplayBonuses::InputData{topView, BonusType::Letter, state->BonusesUnlimitedMask()};
            };
            const auto wait = GameplayBonuses::WrapTaskAsync<void>(
                [tutorial] { return tutorial->done; }, std::move(never), std::move(bar), linked.Token());
            co_await wait;
        } catch (...) {
            failure = std::current_exception();
        }
        linked.Cancel();
        linked.Release();
        scope->Dispose();
        // The appended action closes the overlay only when it runs; a wait that broke off closes
        // it here.
        if (failure) {
            if (tutorial->overlay) tutorial->overlay->Dispose();
            std::rethrow_exception(failure);
        }
    }

    // Puts the bonus buttons away: a bar offering nothing, stopped at once.
    {
        CancellationSource hide(token);
        Async::Forget(
            GameplayBonuses::StartAsync(
                GameplayBonuses::InputData{context->topView, BonusType::None, BonusType::None}, hide.Token()),
            TypeName);
        hide.Cancel();
        hide.Release();
    }
    co_await Async::DelayMilliseconds(1500, token);
    const auto lines = state->StateSpecificPopupInputs();
    if (lines.size() > 1) co_await GameplayStateOperations::SayAsync(lines[1], token);
    context->runner->Replace(FeaturesPick(context, true, true));
}

}  // namespace Vexo
