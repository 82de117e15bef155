/*
 * Runs the player's side of a level: asking for a letter, and the speech, reward and save that
 * follow a victory. Question picks one of three waits (bomb tutorial, timed or untimed), and each
 * of them ends in a QuestionResult with the key and a time value. The victory methods share
 * VictoryAsync, which speaks first, then changes the saved state, and reports the reward last. The
 * parts meet in shared objects: LevelSharedData holds the level and its step state,
 * BonusExecutionData the bomb's uses.
 */
#include "game/Gameplay/GameplayStateOperations.h"

#include <fmt/format.h>

#include <cmath>
#include <tuple>

#include "engine/async/Scheduler.h"
#include "engine/core/Saturating.h"
#include "engine/core/ToText.h"
#include "game/AppConfig/IAppConfigProvider.h"
#include "game/Configs/GameplayConfig/IGameplayConfig.h"
#include "game/Debug.h"
#include "game/Framework/Analytics/AnalyticsEvents.h"
#include "game/Framework/GameState/IGameStateProvider.h"
#include "game/Framework/Localization/ILocalizationService.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Gameplay/Bonuses/BonusExecutionData.h"
#include "game/Gameplay/Bonuses/GameplayBonuses.h"
#include "game/Gameplay/Dialogs/HostSpeechPopUpController.h"
#include "game/Gameplay/Dialogs/LevelEndPopUp.h"
#include "game/Gameplay/Dialogs/TutorialModule.h"
#include "game/Gameplay/Timer/GameplayTimer.h"
#include "game/Gameplay/Tutorial/IStep1State.h"
#include "game/JSON/IJsonService.h"
#include "game/Models/AppConfig.h"
#include "game/Models/GameState.h"
#include "game/Models/Grid.h"
#include "game/Models/Level.h"
#include "game/Models/LevelSharedData.h"
#include "game/Models/RuntimeGrid.h"

namespace Vexo {
namespace {

// Used for the log line and the claim event. A value outside the enum comes out as its number,
// such as "9".
std::string CurrencyName(Currency kind) {
    switch (kind) {
        case Currency::None:
            return "None";
        case Currency::Questions:
            return "Questions";
        case Currency::Definition:
            return "Definition";
        case Currency::Bomb:
            return "Bomb";
        case Currency::Letter:
            return "Letter";
    }
    return std::to_string(static_cast<int>(kind));
}

// The text key naming the reward kind in the victory line.
std::string_view RewardKey(Currency kind) {
    switch (kind) {
        case Currency::Questions:
            return "INGAME_REWARD_QUESTIONS";
        case Currency::Definition:
            return "INGAME_REWARD_DEFINITIONS";
        case Currency::Bomb:
            return "INGAME_REWARD_BOMBS";
        case Currency::Letter:
            return "INGAME_REWARD_LETTERS";
        case Currency::None:
            break;
    }
    return {};
}

// Adds with saturation, so a stock near the int limit stops there instead of wrapping to a
// negative number. Currency::None changes nothing.
void Grant(GameState& state, Currency kind, int quantity) {
    switch (kind) {
        case Currency::Questions:
            state.SetQuestions(Engine::SaturatingAdd(state.Questions(), quantity));
            break;
        case Currency::Definition:
            state.Definitions = Engine::SaturatingAdd(state.Definitions, quantity);
            break;
        case Currency::Bomb:
            state.Bombs = Engine::SaturatingAdd(state.Bombs, quantity);
            break;
        case Currency::Letter:
            state.Letters = Engine::SaturatingAdd(state.Letters, quantity);
            break;
        case Currency::None:
            break;
    }
}

// `from` must not be empty, as an empty string matches at every position; the calls below pass
// fixed markers. The search continues behind the inserted text.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The share of the grid's words found, in percent.
int FoundPercent(const LevelSharedData& level) {
    const int locked = level.CurrentRuntimeGrid ? level.CurrentRuntimeGrid->LockedWordsCount() : 0;
    const int words = level.CurrentGrid ? static_cast<int>(level.CurrentGrid->Words().size()) : 0;
    if (words <= 0) return 0;
    // With 12 words and 3 still locked this is 25, so 75 percent is found. Halves round to the
    // even number in the default rounding mode: 1 locked of 8 is 12.5, which becomes 12 and
    // answers 88.
    const float lockedPercent = static_cast<float>(locked) * 100.0f / static_cast<float>(words);
    return 100 - static_cast<int>(std::nearbyint(lockedPercent));
}

// The tutorial bomb's progress, shared with the action it appends to the question bomb.
struct BombTutorial {
    std::optional<DisposableAction> overlay;
    BonusType unlimited = BonusType::None;
    bool done = false;
};

}  // namespace

// Offers the bomb only while it has uses left: with MaxUsages 1 it answers Bomb at 0 uses and None
// at 1. Without bomb data it answers None. The bar functions below call it each time they run, so
// a used-up bomb drops out of the next bar.
BonusType GameplayStateOperations::BombBonusIfRequired() {
    const auto bomb = SharedData::Get<BonusExecutionData>()->Get<BonusExecutionData::Bomb>();
    return bomb && bomb->TimesUsed < bomb->MaxUsages ? BonusType::Bomb : BonusType::None;
}

// The first question may open with the host's line after a one-second pause. Then the step state
// chooses the wait: the bomb tutorial comes before the keyboard is restricted, and a timer is used
// only when the state asks for one.
Task<GameplayStateOperations::QuestionResult> GameplayStateOperations::Question(
    std::shared_ptr<IGameplayConfig> gameplayConfig, ViewHandle<IKeyboardView> keyboardView,
    ViewHandle<ITopView> topView, bool isFirstQuestion, std::string correctAnswer,
    std::vector<std::string> guessedLetters, BonusType bonusMask, BonusType unlimitedBonusMask,
    CancellationToken token) {
    const auto state = SharedData::Get<LevelSharedData>()->Step1State;
    if (isFirstQuestion) {
        if (auto line = state->FirstQuestionPopupInput(correctAnswer)) {
            const auto pause = Async::DelayMilliseconds(1000, token);
            co_await pause;
            const auto speech = HostSpeechPopUpController::ShowAsync(std::move(*line), token);
            co_await speech;
        }
    }
    // A cancellation noticed here answers with no key and 0 instead of throwing, so the caller
    // must expect an empty key.
    if (token.IsCancellationRequested()) co_return QuestionResult(std::nullopt, 0.0f);

    // `keyboardView` is copied, not moved, because the code below still uses it to disable
    // letters.
    QuestionContext context{std::move(gameplayConfig), keyboardView, std::move(topView), bonusMask,
                            unlimitedBonusMask};
    if (isFirstQuestion && state->BonusesUnlimitedMask() == BonusType::Bomb) {
        const auto tutorial = WaitForBombTutorialAndKeyAsync(std::move(context), token);
        co_return co_await tutorial;
    }

    if (auto* keyboard = keyboardView.Get()) {
        // Either the correct answer alone stays enabled, or only the letters already guessed are
        // disabled. The change is not awaited, so the wait for a key starts without it.
        if (state->NeedToDisableWrongLetters())
            Async::Forget(keyboard->SetDisabledAllExcept({correctAnswer}, {}), TypeName);
        else
            Async::Forget(keyboard->SetDisabled(std::move(guessedLetters), {}), TypeName);
    }
    if (state->NeedQuestionTimer()) {
        const auto timed = WaitForKeyOrTimerAsync(std::move(context), token);
        co_return co_await timed;
    }
    const auto untimed = WaitForKeyAsync(std::move(context), false, token);
    co_return co_await untimed;
}

// Throws when the keyboard view is gone, since no key could arrive. With `useTimerReward` false,
// as both calls here pass it, the result's time value is 0.
Task<GameplayStateOperations::QuestionResult> GameplayStateOperations::WaitForKeyAsync(
    QuestionContext context, bool useTimerReward, CancellationToken token) {
    auto* keyboard = context.keyboard.Get();
    if (keyboard == nullptr) throw std::runtime_error("[GameplayStateOperations] the keyboard is gone");
    const auto keyDown = keyboard->OnKeyDownAsync(token);
    std::string key = co_await keyDown;
    co_return QuestionResult(std::move(key), useTimerReward ? context.config->Step1().QuestionTimer() : 0.0f);
}

// Races the keyboard against the question timer, with the bonus bar around both. If a bonus
// interrupts with 12.5 s left, the next start begins from 12.5 s and not from the full time,
// because `timerValue` outlives the single wait.
Task<GameplayStateOperations::QuestionResult> GameplayStateOperations::WaitForKeyOrTimerAsync(
    QuestionContext context, CancellationToken token) {
    using Race = std::tuple<bool, std::string, float>;
    // Written by the countdown's reports, read when a bonus restarts the wait.
    float timerValue = context.config->Step1().QuestionTimer();
    // The captures by reference point into this coroutine's frame; they hold because the wrapped
    // task is awaited before the frame ends.
    std::function<Task<Race>(CancellationToken)> task = [&context, &timerValue](CancellationToken t) {
        auto* keyboard = context.keyboard.Get();
        if (keyboard == nullptr)
            return Task<Race>::FromException(std::make_exception_ptr(
                std::runtime_error("[GameplayStateOperations] the keyboard is gone")));
        return GameplayTimer::WrapTaskAsync<std::string>(
            timerValue, [&timerValue](float left) { timerValue = left; }, keyboard->OnKeyDownAsync(t),
            "chronoQuestion", t);
    };
    std::function<GameplayBonuses::InputData()> bar = [&context] {
        // The mask keeps the bomb only if the question allows it and uses remain; other bonuses
        // are filtered out here.
        return GameplayBonuses::InputData{context.topView, context.bonusMask & BombBonusIfRequired(),
                                          BonusType::None};
    };
    const auto wrapped =
        GameplayBonuses::WrapTaskAsync<Race>([] { return false; }, std::move(task), std::move(bar), token);
    const Race result = co_await wrapped;
    // Passes on the key text and the float of the race; the leading bool is dropped.
    co_return QuestionResult(std::get<1>(result), std::get<2>(result));
}

// Holds the first question until the player has used the bomb, then asks for the key in the plain
// untimed way. The appended bomb action drives it: it removes the overlay, ends the unlimited
// offer and sets `done`, which the bonus wrapper tests as its stop condition.
Task<GameplayStateOperations::QuestionResult> GameplayStateOperations::WaitForBombTutorialAndKeyAsync(
    QuestionContext context, CancellationToken token) {
    // Shared rather than local, because the action appended to the bomb holds it too and may
    // outlive this coroutine.
    auto tutorial = std::make_shared<BombTutorial>();
    tutorial->unlimited = context.unlimitedBonusMask;
    const auto overlay = TutorialModule::Bonus(BonusType::Bomb);
    tutorial->overlay = co_await overlay;
    if (const auto bomb = SharedData::Get<BonusExecutionData>()->Get<BonusExecutionData::Bomb>()) {
        bomb->AppendAction([tutorial](const std::vector<std::string>&) {
            if (tutorial->overlay) tutorial->overlay->Dispose();
            tutorial->unlimited = BonusType::None;
            tutorial->done = true;
        });
    }

    // The wrapped wait brings no answer of its own; it depends on the token alone, and `done` is
    // what ends the tutorial.
    std::function<Task<void>(CancellationToken)> never = [](CancellationToken t) {
        return CancellationOf(t);
    };
    // Built from the current state on each call, so once the bomb is used the bar no longer offers
    // it as unlimited.
    std::function<GameplayBonuses::InputData()> bar = [&context, tutorial] {
        return GameplayBonuses::InputData{context.topView, context.bonusMask & BombBonusIfRequired(),
                                          tutorial->unlimited};
    };
    const auto wrapped = GameplayBonuses::WrapTaskAsync<void>([tutorial] { return tutorial->done; },
                                                              std::move(never), std::move(bar), token);
    co_await wrapped;

    // Puts the bonus buttons away: a bar offering nothing, stopped at once.
    {
        CancellationSource hide(token);
        Async::Forget(
            GameplayBonuses::StartAsync(
                GameplayBonuses::InputData{context.topView, BonusType::None, BonusType::None}, hide.Token()),
            TypeName);
        hide.Cancel();
        hide.Release();
    }

    const auto lines = SharedData::Get<LevelSharedData>()->Step1State->StateSpecificPopupInputs();
    // Only the first entry of the list is started; an empty list goes straight to the key.
    if (!lines.empty()) {
        const auto speech = HostSpeechPopUpController::ShowAsync(lines.front(), token);
        co_await speech;
    }
    const auto key = WaitForKeyAsync(std::move(context), false, token);
    co_return co_await key;
}

Task<void> GameplayStateOperations::VictoryStep1(CancellationToken token) {
    return VictoryAsync(true, std::move(token));
}

Task<void> GameplayStateOperations::VictoryStep2(CancellationToken token) {
    return VictoryAsync(false, std::move(token));
}

// Both steps speak a victory line and pay the level's reward at most once, keyed by the level's
// Id. Step 1 can also end the level itself; then the completion is saved and the level-end popup
// runs from here. Throws when there is no current level.
Task<void> GameplayStateOperations::VictoryAsync(bool step1, CancellationToken token) {
    const auto levelSharedData = SharedData::Get<LevelSharedData>();
    const auto level = levelSharedData->CurrentLevel;
    if (!level) throw std::runtime_error("[GameplayStateOperations] victory without a level");
    const Currency kind = level->RewardType;
    const int quantity = level->RewardQuantity;
    const std::string levelId = level->Id;
    auto provider = Services::GetService<IGameStateProvider>();
    const auto load = provider->LoadStateAsync();
    // The save is read before the speech, because an already claimed reward changes which line is
    // spoken.
    const auto save = co_await load;
    const bool claimed = save->IsRewardClaimed(levelId);
    Debug::Log(fmt::format("victory step1: rewType={0} quantity={1} level={2} claimed={3}",
                           CurrencyName(kind), quantity, levelId, ToText(claimed)));

    // Three letters not yet claimed are due; a quantity of 0, a kind of None or a claimed level is
    // not.
    const bool due = kind != Currency::None && quantity >= 1 && !claimed;
    // Tutorial level 1 ends inside word entry: its completion is saved here, reward or not.
    const bool endsLevel =
        step1 && levelSharedData->Step1State && levelSharedData->Step1State->IsLevelEndDuringEnterWord();
    if (!due) {
        const auto speech = HostSpeechPopUpController::ShowLocalizedAsync(
            step1 ? "STEP1_VICTORY" : "STEP2_VICTORY", token, HostSpeechPopUpController::defaultTimeout);
        co_await speech;
        // With nothing to pay, the run goes on only if the level's completion still has to be
        // saved.
        if (!endsLevel) co_return;
    } else {
        auto localization = Services::GetService<ILocalizationService>();
        std::string text = localization->GetText(step1 ? "STEP1_VICTORY_REWARD" : "STEP2_VICTORY_REWARD");
        ReplaceAll(text, "_QUANTITY_", ToText(quantity));
        // The kind cannot be None here, since `due` excludes it, so an enum kind has its text key.
        ReplaceAll(text, "_VAL_", localization->GetText(RewardKey(kind)));
        const auto speech = HostSpeechPopUpController::ShowAsync(std::move(text), token,
                                                                 HostSpeechPopUpController::defaultTimeout);
        co_await speech;
    }

    // Adding the reward and marking it claimed belong to one state change, so a later victory on
    // the same level finds the claim. The values are captured by copy, as the function is handed
    // to another call.
    const auto grant = [due, kind, quantity, levelId](GameState& state) {
        if (!due) return;
        Grant(state, kind, quantity);
        state.ClaimReward(levelId);
    };
    if (endsLevel) {
        // Set before the save and the popup, which both read it from the shared data.
        levelSharedData->Percent = FoundPercent(*levelSharedData);
        const auto complete =
            provider->ModifyStateAsync([levelSharedData, level, levelId, grant](GameState& state) {
                // Looked up before CompleteLevel records this run, so the test sees the earlier
                // result: no entry, or a best of 0 percent, marks the level as just finished.
                const auto entry = state.GetLevel(levelId);
                if (!entry || entry->BestPercent == 0) levelSharedData->JustFinishedLevel = level;
                // Falls back to the first universe only when none is chosen; an existing choice
                // stays.
                if (!levelSharedData->CurrentUniverse) {
                    const auto universes =
                        Services::GetService<IAppConfigProvider>()->GetAppConfig()->GetUniverses();
                    if (!universes.empty()) levelSharedData->CurrentUniverse = universes.front();
                }
                state.CompleteLevel(levelId, levelSharedData->Score, levelSharedData->Percent,
                                    levelSharedData->Vexo);
                // Part of the same change as the completion; does nothing when no reward is due.
                grant(state);
                Debug::Log("Completed level " + levelId +
                           "\nState:" + Services::GetService<IJsonService>()->Serialize(state, true, true));
            });
        co_await complete;
        // Started after the save has ended, and awaited, so the claim event below waits until the
        // player leaves the popup.
        const auto popup = LevelEndPopUp::StartAsync(token);
        co_await popup;
    } else {
        // Reached only with a reward due, as the other case returned after its speech.
        const auto saveReward = provider->ModifyStateAsync(grant);
        co_await saveReward;
    }
    // Sent last, so a save that throws reports no claim.
    if (due)
        AnalyticsEvents::SendClaimBonusEvent(*Services::GetService<IAnalyticsSystem>(), CurrencyName(kind),
                                             quantity);
}

}  // namespace Vexo
