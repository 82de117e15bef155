/*
 * Runs the word entry of the tutorial levels, where host lines, free bonuses and helped answers
 * surround the typing. Levels 1 and the finishing move of level 2 judge each submit through
 * JudgedPassesAsync, which publishes the current answer action in ShowCorrectAnswer; on level 1 a
 * clock may fire that action too. Levels 3 and 4 type under a bonus bar while actions appended to
 * the bonus drive the lesson. The steps share the context, whose inputWord can be replaced at a
 * reset, so it is read from the context again at each use.
 */
#include <stdexcept>

#include "engine/async/Scheduler.h"
#include "engine/text/Utf.h"
#include "engine/time/Clock.h"
#include "game/Configs/GameplayConfig/IGameplayConfig.h"
#include "game/Framework/Disposables/DisposableAction.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Framework/Sound/Sound.h"
#include "game/Gameplay/AsVoidTask.h"
#include "game/Gameplay/Bonuses/BonusExecutionData.h"
#include "game/Gameplay/Bonuses/GameplayBonuses.h"
#include "game/Gameplay/Dialogs/TutorialModule.h"
#include "game/Gameplay/GameplayStateOperations.h"
#include "game/Gameplay/Timer/GameplayTimer.h"
#include "game/Gameplay/Tutorial/IStep1State.h"
#include "game/Gameplay/Tutorial/IStep2State.h"
#include "game/Models/DateTimeTimer.h"
#include "game/Models/GameplayTimerContainer.h"
#include "game/Models/GridWord.h"
#include "game/Models/InputWord.h"
#include "game/Models/LevelSharedData.h"
#include "game/Models/RuntimeGrid.h"

namespace Vexo {
namespace {

using Context = std::shared_ptr<GameplayStateOperations::EnterWordContext>;
using Result = GameplayStateOperations::EnterWordResult;

// The host gives the answer on level 1 once this many seconds passed without a right word.
constexpr float AutomaticAnswerSeconds = 6.0f;

// What one tutorial script keeps beside the word entry: the bonus overlay it shows.
struct Script {
    std::optional<DisposableAction> tutorialView;
    bool needToExplainRepeatableLetterBonus = false;

    // Can be called repeatedly: the bonus action and the end of the typing both call it, and the
    // reset makes the second call do nothing.
    void DisposeOverlay() {
        if (tutorialView) tutorialView->Dispose();
        tutorialView.reset();
    }
};

// Step-1 scripts cannot run without their state, so a missing one throws; the step-2 script below
// accepts a missing state and just skips its line.
std::shared_ptr<IStep1State> Step1State() {
    auto state = SharedData::Get<LevelSharedData>()->Step1State;
    if (!state) throw std::runtime_error("[GameplayStateOperations] a tutorial word without a step state");
    return state;
}

// An index past the end gives no line, which SayAsync turns into silence. With three lines, index
// 2 is the last one and index 3 gives nullopt.
std::optional<HostSpeechPopUpController::InputData> Entry(const IStep1State& state, std::size_t index) {
    const auto lines = state.StateSpecificPopupInputs();
    if (index >= lines.size()) return std::nullopt;
    return lines[index];
}

// The seconds left on the level's shared countdown, 0 when none runs.
float SharedSecondsLeft() {
    return SharedData::Get<GameplayTimerContainer>()->Value().Value().value_or(0.0f);
}

// Puts a new InputWord in the context instead of emptying the old one, keeping the unlocked
// letters. The row is not redrawn here; the caller does that with SetText.
void ResetInput(const Context& context) {
    context->inputWord = std::make_shared<InputWord>(InputWord::SharedLetters{}, context->unlockedLetters);
}

// The view is looked up through the context and may be gone by then, so a null is turned into an
// exception before anything is dereferenced.
IKeyboardView& KeyboardOf(const Context& context) {
    auto* keyboard = context->keyboard.Get();
    if (keyboard == nullptr) throw std::runtime_error("[GameplayStateOperations] the keyboard is gone");
    return *keyboard;
}

IEnterWordView& RowOf(const Context& context) {
    auto* row = context->enterWordView.Get();
    if (row == nullptr) throw std::runtime_error("[GameplayStateOperations] the word row is gone");
    return *row;
}

// The host's answer to the word: "motPerdu", the line with the word, typed letters cleared
// unless they make the word, and the pass it was set for ends. On level 1 the automatic
// answer stops for this word.
Task<void> AnswerAsync(Context context, std::shared_ptr<CancellationSource> pass,
                       std::shared_ptr<CancellationSource> answerClock, CancellationToken mainToken) {
    Sound::Play("motPerdu");
    // The clock itself may be what is running this answer; its loop then ends at its next test of
    // the token.
    if (answerClock) answerClock->Cancel();
    const std::u16string word = context->correctWord->Word();
    const auto line = Step1State()->GetEnterWordCorrectAnswerPopupInput(Engine::Utf16ToUtf8(word));
    co_await GameplayStateOperations::SayAsync(line, mainToken);
    // Typed letters that already make the word are kept, so the player only has to submit them.
    if (context->inputWord->ToString() != word) ResetInput(context);
    // Cancelled last, so a pass still waiting for a key ends only after the line is said and the
    // input is reset. After a wrong submit the pass is cancelled already and this changes nothing.
    pass->Cancel();
}

// After each bomb of level 3: the overlay goes; while the bomb can be used again the host
// says so and the overlay comes back, else the bomb stops being free.
Task<void> AfterTutorialBombAsync(Context context, std::shared_ptr<Script> script,
                                  CancellationToken mainToken) {
    script->DisposeOverlay();
    const auto state = Step1State();
    // Asked after the use, so the answer tells whether the lesson goes on: entry 1 is said if it
    // does, entry 2 if it is over.
    if (GameplayStateOperations::BombBonusIfRequired() == BonusType::Bomb) {
        co_await Async::DelayMilliseconds(1000, mainToken);
        co_await GameplayStateOperations::SayAsync(Entry(*state, 1), mainToken);
        const auto overlay = TutorialModule::Bonus(BonusType::Bomb);
        script->tutorialView = co_await overlay;
    } else {
        // Cleared before the waits, so a bar drawn during them already shows the bomb at its
        // normal cost.
        context->unlimitedBonusMask = BonusType::None;
        co_await Async::DelayMilliseconds(1000, mainToken);
        co_await GameplayStateOperations::SayAsync(Entry(*state, 2), mainToken);
    }
}

// After each letter bonus of level 4: the bonus that completes the word ends the lesson and
// the letter costs stock again; the first one that does not is explained once.
Task<void> AfterTutorialLetterAsync(Context context, std::shared_ptr<Script> script,
                                    CancellationToken mainToken) {
    // Compares the whole input, so letters typed by hand count too: if they and the bonus letter
    // make the word together, the lesson ends.
    if (context->inputWord->ToString() == context->correctWord->Word()) {
        script->DisposeOverlay();
        context->unlimitedBonusMask = BonusType::None;
        co_return;
    }
    if (!script->needToExplainRepeatableLetterBonus) co_return;
    co_await Async::DelayMilliseconds(1400);
    co_await GameplayStateOperations::SayAsync(Entry(*Step1State(), 2), mainToken);
    // Cleared only after the line, and from then on a letter bonus that leaves the word incomplete
    // returns above without a word.
    script->needToExplainRepeatableLetterBonus = false;
}

// A bonus lesson's typing: the word is typed with the bar open on the lesson's bonuses (asked
// again each time the bar is drawn: the bomb's lesson ends once the bomb is used up), and the
// lesson's overlay is taken down however the typing ends.
Task<Result> TypeWithLessonBarAsync(Context context, std::shared_ptr<Script> script,
                                    std::function<BonusType()> bonuses, CancellationToken mainToken) {
    std::function<Task<void>(CancellationToken)> task = [context](CancellationToken t) {
        return GameplayStateOperations::ProcessInputAsync(context, t);
    };
    // Evaluated at each call, so changes the lesson makes to the masks show up in the next bar.
    // The lesson can only narrow the level's own mask, not add a bonus missing from it.
    std::function<GameplayBonuses::InputData()> bar = [context, bonuses] {
        return GameplayBonuses::InputData{context->topView, context->bonusMask & bonuses(),
                                          context->unlimitedBonusMask};
    };
    // The exception is kept and rethrown after the overlay is disposed, so a cancelled or failed
    // entry does not leave it on the screen.
    std::exception_ptr failure;
    try {
        const auto wrapped = GameplayBonuses::WrapTaskAsync<void>([] { return false; }, std::move(task),
                                                                  std::move(bar), mainToken);
        co_await wrapped;
    } catch (...) {
        failure = std::current_exception();
    }
    script->DisposeOverlay();
    if (failure) std::rethrow_exception(failure);
    co_return Result(context->inputWord->ToString(), SharedSecondsLeft());
}

}  // namespace

Task<void> GameplayStateOperations::SayAsync(std::optional<HostSpeechPopUpController::InputData> line,
                                             CancellationToken token) {
    // A state without a line for this moment costs no time: the coroutine finishes without opening
    // a bubble.
    if (!line) co_return;
    const auto speech = HostSpeechPopUpController::ShowAsync(std::move(*line), token);
    co_await speech;
}

// Counts correctAnswerTimer down by the frame time and runs the current answer action when it
// reaches zero. Starting at 6 seconds with frames of 0.5, the twelfth frame fires it. A timer that
// starts at 0 never enters the loop, which is how the last word of level 1 gets no automatic
// answer.
Task<void> GameplayStateOperations::CorrectAnswerClockAsync(GameplayStateOperations* operations,
                                                            CancellationToken stop) {
    // `stop` is cancelled before the operations object goes: it is tested before every use.
    while (!stop.IsCancellationRequested() && operations->correctAnswerTimer > 0.0f) {
        co_await Async::NextFrame(stop);
        // The frame wait can end because of the cancellation itself, so the token is tested again
        // before the members are touched.
        if (stop.IsCancellationRequested()) co_return;
        operations->correctAnswerTimer -= static_cast<float>(Engine::Time::Clock().DeltaTime());
        if (operations->correctAnswerTimer <= 0.0f && operations->ShowCorrectAnswer) {
            // Copied first, because JudgedPassesAsync can replace or clear the member while the
            // answer is still running.
            const auto action = operations->ShowCorrectAnswer;
            const auto answer = action();
            co_await answer;
        }
    }
}

// Each pass waits for one event: a letter, a submit or an erase. The loop redraws the row and
// starts a new pass until a submitted text reveals a word, which is returned. It returns nullopt
// when the token is cancelled before that. The answer action is set anew for each pass, so it
// cancels the pass that is waiting now.
Task<std::optional<std::u16string>> GameplayStateOperations::JudgedPassesAsync(
    Context context, bool submitAlwaysShown, std::shared_ptr<CancellationSource> answerClock,
    CancellationToken token, CancellationToken mainToken) {
    auto& keyboard = KeyboardOf(context);
    auto& row = RowOf(context);
    const int wordLength = static_cast<int>(context->correctWord->Word().size());
    std::optional<std::u16string> right;
    std::exception_ptr failure;
    try {
        while (!token.IsCancellationRequested()) {
            auto pass = std::make_shared<CancellationSource>(token);
            ShowCorrectAnswer = [context, pass, answerClock, mainToken] {
                return AnswerAsync(context, pass, answerClock, mainToken);
            };
            // Without submitAlwaysShown the button appears only once the input position reaches
            // the word's length: for a word of 5 letters, at position 5. With it the player can
            // submit at any time, which serves as a skip.
            keyboard.SetSubmitButtonVisible(submitAlwaysShown ||
                                            context->inputWord->CurrentInputIndex() == wordLength);
            const Task<std::string> key = keyboard.OnKeyDownAsync(pass->Token());
            const Task<int> submit = keyboard.OnSubmit(pass->Token());
            const Task<void> erase = keyboard.OnCancelAsync(pass->Token());
            const auto race = Async::WhenAny({AsVoidTask(key), AsVoidTask(submit), erase});
            // Waits for the end of the race without taking its result, so the other two waits are
            // cancelled before a fault is rethrown below.
            co_await race.Done();
            pass->Cancel();
            if (race.IsFaulted()) race.Result();
            const int winner = race.IsCanceled() ? -1 : race.Result();
            // The race can be cancelled as a whole (winner -1) or be won by a wait that was itself
            // cancelled. Both must be caught here, since reading the result of a cancelled wait
            // below would not give an input.
            const bool cancelled = winner < 0 || (winner == 0 && key.IsCanceled()) ||
                                   (winner == 1 && submit.IsCanceled()) ||
                                   (winner == 2 && erase.IsCanceled());
            if (cancelled) {
                // Ended by the host's answer, or from outside: nothing typed, the next pass.
                row.SetText(context->inputWord->ToString());
                // Goes back to the loop condition, which tells the two cases apart: a cancelled
                // outer token ends the loop, the host's answer only starts another pass.
                continue;
            }
            if (winner == 0) {
                // Converted first so that an accented letter, several bytes in UTF-8, is taken as
                // one UTF-16 unit. Only the first unit is used, and an empty key becomes the null
                // character.
                const std::u16string letters = Engine::Utf8ToUtf16(key.Result());
                int animate = -1;
                context->inputWord->AddChar(letters.empty() ? u'\0' : letters.front(), animate);
                row.SetText(context->inputWord->ToString());
                // Not awaited, so the next key is accepted while the letter is still moving.
                if (animate != -1) Async::Forget(row.AnimateLetter(animate), TypeName);
                continue;
            }
            if (winner == 2) {
                context->inputWord->RemoveChar();
                row.SetText(context->inputWord->ToString());
                continue;
            }
            // Submit or skip: a text that reveals a word ends the passes; a word found already
            // is no answer.
            std::u16string text = context->inputWord->ToString();
            if (context->grid->FindTypedWord(context->correctWord, text)) {
                right = std::move(text);
                break;
            }
            // A wrong submit runs the same answer as the clock: the line is said, the input is
            // cleared unless it equals the word, and the loop continues.
            const auto action = ShowCorrectAnswer;
            const auto answer = action();
            co_await answer;
            row.SetText(context->inputWord->ToString());
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // Cleared on every way out, failure included, so that no later caller runs the action of a
    // finished pass.
    ShowCorrectAnswer = nullptr;
    if (failure) std::rethrow_exception(failure);
    co_return right;
}

Task<Result> GameplayStateOperations::ProcessInputSpecialStep1Level1(Context context,
                                                                     CancellationToken mainToken) {
    KeyboardOf(context).SetControlButtonsVisible(true);
    ShowCorrectAnswer = nullptr;
    const auto state = Step1State();
    // The word being typed is still counted as locked, so a count of 1 means it is the last; with
    // 2 or more, others follow.
    const bool lastWord = context->grid->LockedWordsCount() < 2;
    if (lastWord) {
        correctAnswerTimer = 0.0f;
    } else {
        co_await SayAsync(state->EnterWordExplanationPopupInput(), mainToken);
        // Set after the explanation, so the time spent on that line does not use up the player's
        // seconds.
        correctAnswerTimer = AutomaticAnswerSeconds;
    }
    auto answerClock = std::make_shared<CancellationSource>(mainToken);
    // Runs beside the typing and uses this object through a plain pointer. The source must
    // therefore be cancelled on every path out, which is why a failure of the passes is held until
    // after the cancel below.
    Async::Forget(CorrectAnswerClockAsync(this, answerClock->Token()), TypeName);
    std::optional<std::u16string> text;
    std::exception_ptr failure;
    try {
        const auto passes = JudgedPassesAsync(context, false, answerClock, mainToken, mainToken);
        text = co_await passes;
    } catch (...) {
        failure = std::current_exception();
    }
    answerClock->Cancel();
    if (failure) std::rethrow_exception(failure);
    // No text means the main token was cancelled; an empty word with 0 seconds is returned and no
    // closing line is said.
    if (!text) co_return Result(std::u16string(), 0.0f);
    // The word is not unlocked yet: the last one is the only word still locked.
    co_await SayAsync(Entry(*state, lastWord ? 2 : 1), mainToken);
    co_return Result(std::move(*text), 0.0f);
}

// The finishing move runs judged passes under a bonus bar with the definition bonus. An ordinary
// word is typed against the question timer, and if it is not right the host gives it and the
// player types it without a limit until it matches.
Task<Result> GameplayStateOperations::ProcessInputSpecialStep1Level2(Context context,
                                                                     CancellationToken mainToken) {
    const auto state = Step1State();
    if (context->isVexo) {
        // The finishing move teaches the definition bonus, free on this level.
        co_await SayAsync(state->EnterWordExplanationPopupInput(), mainToken);
        auto script = std::make_shared<Script>();
        const auto overlay = TutorialModule::Bonus(BonusType::Definition);
        script->tutorialView = co_await overlay;
        // Using the bonus takes the overlay down at once; if the player never uses it, the dispose
        // after the typing does.
        if (const auto definition =
                SharedData::Get<BonusExecutionData>()->Get<BonusExecutionData::Definition>())
            definition->AppendAction([script] { script->DisposeOverlay(); });
        // Passes true for submitAlwaysShown, so this word can be submitted incomplete, and no
        // answer clock, so the host answers only after a wrong submit.
        std::function<Task<void>(CancellationToken)> task = [this, context, mainToken](CancellationToken t) {
            KeyboardOf(context).SetControlButtonsVisible(true);
            ShowCorrectAnswer = nullptr;
            return AsVoidTask(JudgedPassesAsync(context, true, nullptr, t, mainToken));
        };
        std::function<GameplayBonuses::InputData()> bar = [context, state] {
            return GameplayBonuses::InputData{context->topView,
                                              context->bonusMask & DefinitionBonusIfRequired(context->isVexo),
                                              state->BonusesUnlimitedMask()};
        };
        std::exception_ptr failure;
        try {
            const auto wrapped = GameplayBonuses::WrapTaskAsync<void>([] { return false; }, std::move(task),
                                                                      std::move(bar), mainToken);
            co_await wrapped;
        } catch (...) {
            failure = std::current_exception();
        }
        script->DisposeOverlay();
        if (failure) std::rethrow_exception(failure);
        // The text returned by the passes is dropped by AsVoidTask, so the word is read back from
        // the context.
        co_return Result(context->inputWord->ToString(), 0.0f);
    }

    // Typing against the countdown first, then as long as needed after the host's answer.
    float secondsLeft = 0.0f;
    {
        // The race leaves a losing task running, so the typing gets its own token. Cancelling it
        // after the race stops that typing before the untimed one starts on the same keyboard.
        CancellationSource timed(mainToken);
        std::exception_ptr failure;
        try {
            const auto race = GameplayTimer::WrapTaskAsync(context->config->Step1().QuestionTimer(), {},
                                                           ProcessInputAsync(context, timed.Token()),
                                                           "chronoQuestion", timed.Token());
            // Who won is ignored: the loop below compares the typed text itself, so a word
            // completed just at the time-out still counts.
            secondsLeft = (co_await race).second;
        } catch (...) {
            failure = std::current_exception();
        }
        timed.Cancel();
        timed.Release();
        if (failure) std::rethrow_exception(failure);
    }
    const std::u16string word = context->correctWord->Word();
    while (true) {
        if (mainToken.IsCancellationRequested()) co_return Result(std::u16string(), 0.0f);
        std::u16string text = context->inputWord->ToString();
        // The seconds are those of the timed race, even after retries. A wrong word submitted with
        // 4 seconds left and then corrected still returns 4.
        if (text == word) co_return Result(std::move(text), secondsLeft);
        Sound::Play("motPerdu");
        co_await SayAsync(state->GetEnterWordCorrectAnswerPopupInput(Engine::Utf16ToUtf8(word)), mainToken);
        ResetInput(context);
        // The reset replaced only the model, so the row has to be redrawn before the next typing
        // begins.
        RowOf(context).SetText(context->inputWord->ToString());
        co_await ProcessInputAsync(context, mainToken);
    }
}

Task<Result> GameplayStateOperations::ProcessInputSpecialStep1Level3(Context context,
                                                                     CancellationToken mainToken) {
    const auto state = Step1State();
    co_await SayAsync(state->EnterWordExplanationPopupInput(), mainToken);
    auto script = std::make_shared<Script>();
    const auto overlay = TutorialModule::Bonus(BonusType::Bomb);
    script->tutorialView = co_await overlay;
    // Appended before the typing starts, so the first bomb already triggers the follow-up. The
    // script is shared, because the action and the typing both work on the same overlay.
    if (const auto bomb = SharedData::Get<BonusExecutionData>()->Get<BonusExecutionData::Bomb>())
        bomb->AppendActionAsync(
            [context, script, mainToken] { return AfterTutorialBombAsync(context, script, mainToken); });
    // A function, not a value: once the bomb is no longer required, the next bar is drawn without
    // it.
    std::function<BonusType()> bonuses = [] { return BombBonusIfRequired(); };
    const auto typed = TypeWithLessonBarAsync(context, script, std::move(bonuses), mainToken);
    co_return co_await typed;
}

Task<Result> GameplayStateOperations::ProcessInputSpecialStep1Level4(Context context,
                                                                     CancellationToken mainToken) {
    const auto state = Step1State();
    co_await SayAsync(state->EnterWordExplanationPopupInput(), mainToken);
    auto script = std::make_shared<Script>();
    const auto overlay = TutorialModule::Bonus(BonusType::Letter);
    script->tutorialView = co_await overlay;
    // Arms the one-time explanation before the action is appended, since AfterTutorialLetterAsync
    // reads the flag at each use.
    script->needToExplainRepeatableLetterBonus = true;
    if (const auto letter = SharedData::Get<BonusExecutionData>()->Get<BonusExecutionData::Letter>())
        letter->AppendActionAsync(
            [context, script, mainToken] { return AfterTutorialLetterAsync(context, script, mainToken); });
    // The letter stays on the bar for the whole word, while the bomb joins it only when
    // BombBonusIfRequired says so.
    std::function<BonusType()> bonuses = [] { return BonusType::Letter | BombBonusIfRequired(); };
    const auto typed = TypeWithLessonBarAsync(context, script, std::move(bonuses), mainToken);
    co_return co_await typed;
}

Task<Result> GameplayStateOperations::ProcessInputSpecialStep2Level5(Context context,
                                                                     CancellationToken mainToken) {
    const auto state = SharedData::Get<LevelSharedData>()->Step2State;
    // The line is said to its end before the typing starts, so it takes nothing from the time for
    // the word. Without a step-2 state the typing starts directly.
    if (state) co_await SayAsync(state->EnterWordExplanationPopupInput(), mainToken);
    const auto typed = ProcessInputOrTimeoutAsync(context, mainToken);
    co_return co_await typed;
}

}  // namespace Vexo
