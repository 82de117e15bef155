/*
 * Runs the typing of one word and returns the text together with the seconds left. EnterWord packs
 * its arguments into one shared context, picks a procedure from the level's two step states and
 * awaits it. The ordinary procedure wraps a keyboard loop in the bonus bar and, when enabled, a
 * countdown. The loop writes letters into the context's input word instead of returning them, so
 * the text can be read from there however the typing ended.
 */
#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "engine/async/Scheduler.h"
#include "engine/text/Utf.h"
#include "game/Configs/GameplayConfig/IGameplayConfig.h"
#include "game/Debug.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Gameplay/AsVoidTask.h"
#include "game/Gameplay/Bonuses/BonusExecutionData.h"
#include "game/Gameplay/Bonuses/GameplayBonuses.h"
#include "game/Gameplay/GameplayStateOperations.h"
#include "game/Gameplay/Timer/GameplayTimer.h"
#include "game/Gameplay/Tutorial/Step1Level1State.h"
#include "game/Gameplay/Tutorial/Step1Level2State.h"
#include "game/Gameplay/Tutorial/Step1Level3State.h"
#include "game/Gameplay/Tutorial/Step1Level4State.h"
#include "game/Gameplay/Tutorial/Step1NormalState.h"
#include "game/Gameplay/Tutorial/Step2Level5State.h"
#include "game/Gameplay/Tutorial/Step2NormalState.h"
#include "game/Models/DateTimeTimer.h"
#include "game/Models/GameplayTimerContainer.h"
#include "game/Models/GridWord.h"
#include "game/Models/InputWord.h"
#include "game/Models/LevelSharedData.h"
#include "game/Models/RuntimeGrid.h"

namespace Vexo {
namespace {

// A null state gives false, since dynamic_cast of a null pointer is null. A class derived from T
// also matches.
template <class T, class S>
bool Is(const S* state) {
    return dynamic_cast<const T*>(state) != nullptr;
}

std::vector<std::string> Utf8Letters(const std::vector<std::u16string>& letters) {
    std::vector<std::string> texts;
    texts.reserve(letters.size());
    for (const auto& letter : letters) texts.push_back(Engine::Utf16ToUtf8(letter));
    return texts;
}

}  // namespace

// Outside the finishing move it returns before touching the shared bonus data. A level with no
// definition installed gives None, just like one already used.
BonusType GameplayStateOperations::DefinitionBonusIfRequired(bool isVexo) {
    if (!isVexo) return BonusType::None;
    const auto definition = SharedData::Get<BonusExecutionData>()->Get<BonusExecutionData::Definition>();
    return definition && !definition->WasUsed ? BonusType::Definition : BonusType::None;
}

// The order of the tests decides. Level 5's step-2 script is tested before the step-1 scripts and
// so wins over them. The scripts of levels 1 and 2 ignore isTutorialAllowed, while those of levels
// 3, 4 and 5 need it; for example, a level 3 state with the flag false falls through to
// InputOrTimeout. Null or unknown states end there too.
GameplayStateOperations::EnterWordProcedure GameplayStateOperations::ChooseEnterWordProcedure(
    const IStep1State* step1, const IStep2State* step2, bool isTutorialAllowed) {
    if (Is<Step1NormalState>(step1) && Is<Step2NormalState>(step2)) return EnterWordProcedure::InputOrTimeout;
    if (isTutorialAllowed && Is<Step2Level5State>(step2)) return EnterWordProcedure::SpecialStep2Level5;
    if (Is<Step1Level1State>(step1)) return EnterWordProcedure::SpecialStep1Level1;
    if (Is<Step1Level2State>(step1)) return EnterWordProcedure::SpecialStep1Level2;
    if (isTutorialAllowed && Is<Step1Level3State>(step1)) return EnterWordProcedure::SpecialStep1Level3;
    if (isTutorialAllowed && Is<Step1Level4State>(step1)) return EnterWordProcedure::SpecialStep1Level4;
    return EnterWordProcedure::InputOrTimeout;
}

Task<GameplayStateOperations::EnterWordResult> GameplayStateOperations::EnterWord(
    std::shared_ptr<IGameplayConfig> config, ViewHandle<IKeyboardView> keyboardView,
    ViewHandle<ITopView> topView, ViewHandle<IEnterWordView> enterWordView, std::shared_ptr<RuntimeGrid> grid,
    std::shared_ptr<InputWord> inputWord, std::shared_ptr<GridWord> correctWord,
    SharedLetters unlockedLetters, SharedLetters lettersToUnlock, bool isTutorialAllowed, bool isTimerEnabled,
    BonusType bonusMask, BonusType unlimitedBonusMask, CancellationToken mainToken) {
    const auto levelData = SharedData::Get<LevelSharedData>();
    auto context = std::make_shared<EnterWordContext>();
    // Read once here, so the submit button and the definition bonus follow the same value for the
    // whole word.
    context->isVexo = levelData->Vexo;
    context->config = std::move(config);
    context->keyboard = std::move(keyboardView);
    context->topView = std::move(topView);
    context->enterWordView = std::move(enterWordView);
    context->grid = std::move(grid);
    context->inputWord = std::move(inputWord);
    context->correctWord = std::move(correctWord);
    context->unlockedLetters = std::move(unlockedLetters);
    context->lettersToUnlock = std::move(lettersToUnlock);
    context->bonusMask = bonusMask;
    context->unlimitedBonusMask = unlimitedBonusMask;
    context->isTimerEnabled = isTimerEnabled;
    // Tested on the context because the parameters have been moved from by now. The views are not
    // tested here; ProcessInputAsync checks the two it types with.
    if (!context->inputWord || !context->correctWord || !context->unlockedLetters ||
        !context->lettersToUnlock)
        throw std::invalid_argument("[GameplayStateOperations] EnterWord without its word");

    const auto procedure =
        ChooseEnterWordProcedure(levelData->Step1State.get(), levelData->Step2State.get(), isTutorialAllowed);
    Task<EnterWordResult> typed;
    switch (procedure) {
        case EnterWordProcedure::SpecialStep2Level5:
            typed = ProcessInputSpecialStep2Level5(context, mainToken);
            break;
        case EnterWordProcedure::SpecialStep1Level1:
            typed = ProcessInputSpecialStep1Level1(context, mainToken);
            break;
        case EnterWordProcedure::SpecialStep1Level2:
            typed = ProcessInputSpecialStep1Level2(context, mainToken);
            break;
        case EnterWordProcedure::SpecialStep1Level3:
            typed = ProcessInputSpecialStep1Level3(context, mainToken);
            break;
        case EnterWordProcedure::SpecialStep1Level4:
            typed = ProcessInputSpecialStep1Level4(context, mainToken);
            break;
        case EnterWordProcedure::InputOrTimeout:
        default:
            typed = ProcessInputOrTimeoutAsync(context, mainToken);
            break;
    }
    co_return co_await typed;
}

// Each turn of the loop waits for one key, submit or erase and applies it to the shared input
// word. Submit and cancellation both end it with a plain return, leaving the letters typed so far
// in place for the caller to read.
Task<void> GameplayStateOperations::ProcessInputAsync(std::shared_ptr<EnterWordContext> context,
                                                      CancellationToken token) {
    auto* keyboard = context->keyboard.Get();
    auto* row = context->enterWordView.Get();
    if (keyboard == nullptr || row == nullptr)
        throw std::runtime_error("[GameplayStateOperations] the word-entry views are gone");
    const auto& toUnlock = *context->lettersToUnlock;
    // With no letter to unlock there is nothing to type: the row shows the current text and the
    // method ends without waiting for a submit. An empty list counts the same, as all_of is true
    // for it.
    if (std::all_of(toUnlock.begin(), toUnlock.end(), [](char16_t c) { return c == u'\0'; })) {
        row->SetText(context->inputWord->ToString());
        co_return;
    }
    keyboard->SetControlButtonsVisible(true);
    const auto restore =
        keyboard->SetBlownUpWithoutAnimation(Utf8Letters(context->correctWord->BlownUpLetters()), token);
    // Awaited before the first key wait, so typing starts only after the keyboard has taken over
    // this word's blown-up letters.
    co_await restore;

    const int wordLength = static_cast<int>(context->correctWord->Word().size());
    while (!token.IsCancellationRequested()) {
        // A fresh source per turn, linked to the outer token: cancelling it drops this turn's two
        // losing waits without ending the typing.
        CancellationSource pass(token);
        // In the finishing move submit is offered at any length. Otherwise the input index must
        // have reached the end: for a five-letter word the button is hidden at index 4 and shown
        // at 5.
        const bool submitShown = context->isVexo || context->inputWord->CurrentInputIndex() == wordLength;
        keyboard->SetSubmitButtonVisible(submitShown);
        const Task<std::string> key = keyboard->OnKeyDownAsync(pass.Token());
        const Task<int> submit = keyboard->OnSubmit(pass.Token());
        const Task<void> erase = keyboard->OnCancelAsync(pass.Token());
        const auto race = Async::WhenAny({AsVoidTask(key), AsVoidTask(submit), erase});
        co_await race.Done();
        // Cancelled before the next turn registers new waits, so the losers cannot still be
        // listening and take the same press twice.
        pass.Cancel();
        if (race.IsFaulted()) race.Result();
        // The winner is the position in the WhenAny list: 0 key, 1 submit, 2 erase. Reordering
        // that list means changing the tests below.
        const int winner = race.IsCanceled() ? -1 : race.Result();
        // The race may itself be cancelled, or be won by a wait that was cancelled, so both cases
        // are checked before any result is read.
        const bool cancelled = winner < 0 || (winner == 0 && key.IsCanceled()) ||
                               (winner == 1 && submit.IsCanceled()) || (winner == 2 && erase.IsCanceled());
        if (cancelled) {
            if (Debug::isDebugBuild) Debug::Log("Enter word was cancelled from outside. Submitting...");
            co_return;
        }
        if (winner == 1) co_return;
        // Stays -1 unless AddChar sets a position, so an erase never starts a letter animation.
        int animate = -1;
        if (winner == 0) {
            const std::string text = key.Result();
            const std::u16string letters = Engine::Utf8ToUtf16(text);
            // Only the first UTF-16 unit of the key's text is used; an empty text is passed on as
            // NUL.
            context->inputWord->AddChar(letters.empty() ? u'\0' : letters.front(), animate);
        } else {
            context->inputWord->RemoveChar();
        }
        row->SetText(context->inputWord->ToString());
        // Not awaited, so the next key is accepted while the letter is still moving.
        if (animate != -1) Async::Forget(row->AnimateLetter(animate), TypeName);
    }
}

Task<GameplayStateOperations::EnterWordResult> GameplayStateOperations::ProcessInputOrTimeoutAsync(
    std::shared_ptr<EnterWordContext> context, CancellationToken mainToken) {
    // Built anew on each call, so a bonus used up in the meantime drops out. For example, a mask
    // of Letter and Bomb gives only Letter once no bombs are left.
    std::function<GameplayBonuses::InputData()> bar = [context] {
        return GameplayBonuses::InputData{
            context->topView,
            context->bonusMask &
                (BonusType::Letter | DefinitionBonusIfRequired(context->isVexo) | BombBonusIfRequired()),
            BonusType::None};
    };
    if (context->isTimerEnabled) {
        using Race = std::pair<bool, float>;
        // Set once, outside the task below. Each run of that task starts from timerValue, which
        // the countdown keeps updating: if a bonus interrupts at 12 seconds left, the next run
        // starts at 12 and not at the full time.
        context->timerValue = context->config->Step1().QuestionTimer();
        std::function<Task<Race>(CancellationToken)> task = [context](CancellationToken t) {
            return GameplayTimer::WrapTaskAsync(
                context->timerValue, [context](float left) { context->timerValue = left; },
                ProcessInputAsync(context, t), "chronoQuestion", t);
        };
        const auto wrapped = GameplayBonuses::WrapTaskAsync<Race>([] { return false; }, std::move(task),
                                                                  std::move(bar), mainToken);
        const Race race = co_await wrapped;
        // The race's flag is not needed: a submit and a timeout both return whatever stands in the
        // input word.
        co_return EnterWordResult(context->inputWord->ToString(), race.second);
    }
    std::function<Task<void>(CancellationToken)> task = [context](CancellationToken t) {
        return ProcessInputAsync(context, t);
    };
    const auto wrapped = GameplayBonuses::WrapTaskAsync<void>([] { return false; }, std::move(task),
                                                              std::move(bar), mainToken);
    co_await wrapped;
    // This branch runs no countdown of its own, so the seconds come from the shared timer
    // container, read after typing has ended; 0 when it holds no value.
    const auto left = SharedData::Get<GameplayTimerContainer>()->Value().Value();
    co_return EnterWordResult(context->inputWord->ToString(), left.value_or(0.0f));
}

}  // namespace Vexo
