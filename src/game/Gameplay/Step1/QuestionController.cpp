/*
 * Plays one question round: it asks questions until one is answered correctly, the player gives up
 * or moves to the finishing move, or the token is cancelled. RunAsync checks and charges the
 * stock, picks the next letter from the grid and has the host comment on the answer. ShowQuestion
 * handles a single question on a card and a keyboard, and on a right answer unlocks the letter and
 * adds to the score. The two share localIndex_, the count of wrong answers in this round, and the
 * bonus masks read at the start.
 */
#include "game/Gameplay/Step1/QuestionController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/async/Scheduler.h"
#include "engine/core/Saturating.h"
#include "engine/text/Utf.h"
#include "game/Configs/GameplayConfig/IGameplayConfig.h"
#include "game/Configs/GameplayConfig/IGameplayConfigProvider.h"
#include "game/Debug.h"
#include "game/Framework/GameState/IGameStateProvider.h"
#include "game/Framework/Localization/ILocalizationService.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Framework/Sound/Sound.h"
#include "game/Gameplay/Bonuses/BonusExecutionData.h"
#include "game/Gameplay/Dialogs/HostSpeechPopUpController.h"
#include "game/Gameplay/GameplayEvents.h"
#include "game/Gameplay/GameplayStateOperations.h"
#include "game/Gameplay/Step1/NoMoreQuestionsPopupController.h"
#include "game/Gameplay/Tutorial/IStep1State.h"
#include "game/Gameplay/Views/IKeyboardView.h"
#include "game/Gameplay/Views/IQuestionView.h"
#include "game/JSON/IJsonService.h"
#include "game/Models/GameState.h"
#include "game/Models/LevelSharedData.h"
#include "game/Models/RuntimeGrid.h"
#include "game/Questions/IQuestionsProvider.h"

namespace Vexo {
namespace {

constexpr int QuestionBombLetters = 23;

}  // namespace

// The result reads as right, letter, finishing move. A right answer gives true with its letter, a
// wrong one false with its letter, and the choice of the finishing move false, no letter, true.
Task<void> QuestionController::RunAsync(CancellationToken token) {
    // A round that ends without an answer must not hand on the previous round's.
    SetResult({false, "", false});
    auto provider = Services::GetService<IGameStateProvider>();
    auto localization = Services::GetService<ILocalizationService>();
    const auto levelSharedData = SharedData::Get<LevelSharedData>();
    const auto load = provider->LoadStateAsync();
    const auto save = co_await load;
    const auto state = levelSharedData->Step1State;
    bonusMask_ = state->BonusesMask();
    unlimitedBonusMask_ = state->BonusesUnlimitedMask();
    localIndex_ = 0;
    const auto [roundIndex, topView, guessedLetters] = Input();

    while (true) {
        // The first question of a round skips the stock check; it starts with the one after a
        // wrong answer.
        if (localIndex_ >= 1) {
            const auto check = NoMoreQuestionsPopupController::CheckShowAsync(topView, token);
            const auto stock = co_await check;
            // Comes from a rewarded video that was not earned. The result is cleared because it
            // still holds the letter of the wrong answer before.
            if (stock == NoMoreQuestionsPopupController::ResultData::Cancel) {
                SetResult({false, "", false});
                co_return;
            }
            if (token.IsCancellationRequested()) {
                const auto saving = provider->SaveStateAsync(save);
                co_await saving;
                co_return;
            }
            if (stock == NoMoreQuestionsPopupController::ResultData::Vexo) {
                SetResult({false, "", true});
                co_return;
            }
        }
        // The very first question of the level is free unless a payment was promised. With
        // roundIndex 0, localIndex_ 0 costs nothing and localIndex_ 1 costs one question.
        if (roundIndex >= 1 || localIndex_ >= 1 || levelSharedData->PromisedToPayOneQuestion) {
            // The first question of a later round is not checked against the stock, so the stock
            // can be 0 here; the maximum keeps it at 0 instead of -1.
            save->SetQuestions(std::max(save->Questions() - 1, 0));
            levelSharedData->PromisedToPayOneQuestion = false;
            // Saved before the question appears, so leaving in the middle of it does not give the
            // question back.
            const auto saving = provider->SaveStateAsync(save);
            co_await saving;
        }
        Debug::Log(fmt::format("[{0}] Show question index={1} questionsLeft={2}]", TypeName, localIndex_,
                               save->Questions()));

        const auto next = levelSharedData->CurrentRuntimeGrid
                              ? levelSharedData->CurrentRuntimeGrid->GetNextLetter()
                              : std::nullopt;
        // Reached when there is no grid or the grid has no letter to offer. The round ends with
        // whatever result was set last.
        if (!next || next->empty()) {
            Debug::LogError("[" + std::string(TypeName) + "] Random letter is empty!");
            co_return;
        }
        // The grid works in UTF-16, while questions, the keyboard and the guessed letters use
        // UTF-8. ShowQuestion converts back when it unlocks the letter.
        const std::string letter = Engine::Utf16ToUtf8(*next);

        auto events = SharedData::Get<GameplayEvents>();
        // Settings stay hidden while the question is up and come back before the host speaks.
        events->OnSettingsVisibilityRequested.Raise(false);
        Sound::Play("cartouche1");
        const auto found = Services::GetService<IQuestionsProvider>()->Get(letter);
        if (!found) throw std::runtime_error("[QuestionController] no question for " + letter);
        const Question question = *found;
        const auto show = ShowQuestion(question, token);
        const bool right = co_await show;
        events->OnSettingsVisibilityRequested.Raise(true);
        // A question cut short returns false just like a wrong answer, so the token has to be
        // asked before the verdict is taken as one.
        if (token.IsCancellationRequested()) co_return;

        if (right) {
            SetResult({true, question.Letter, false});
            // The question's own explanation is used only if the step state wants it and the text
            // is not empty; otherwise the general line is spoken.
            const std::string line = state->NeedAnswerExplanation() && !question.ResponseExplain.empty()
                                         ? question.ResponseExplain
                                         : localization->GetText("STEP1_GOOD_ANSWER");
            const auto speech = HostSpeechPopUpController::ShowAsync(line, token, 6.8f);
            co_await speech;
            co_return;
        }
        SetResult({false, question.Letter, false});
        const auto speech =
            HostSpeechPopUpController::ShowAsync(localization->GetText("STEP1_BAD_ANSWER"), token, 6.8f);
        co_await speech;
        if (token.IsCancellationRequested()) co_return;
        // Makes the next pass check the stock and charge for its question.
        ++localIndex_;
    }
}

// Returns true only for a right answer; no answer, a wrong one and a cancelled token all give
// false. The views are disposed on each path once the card has been spawned.
Task<bool> QuestionController::ShowQuestion(Question question, CancellationToken token) {
    const auto configLoad = Services::GetService<IGameplayConfigProvider>()->GetAsync();
    const auto config = co_await configLoad;
    Debug::Log("[" + std::string(TypeName) +
               "] question = " + Services::GetService<IJsonService>()->Serialize(question, true));
    const auto [roundIndex, topView, givenLetters] = Input();
    // Without the level's list the round keeps the revealed letters to itself.
    const auto guessedLetters = givenLetters ? givenLetters : std::make_shared<std::vector<std::string>>();
    const auto levelSharedData = SharedData::Get<LevelSharedData>();

    // Stored before the card is spawned, so the question is already in place when the view is
    // created.
    SharedData::Get<IQuestionView::SharedQuestionData>()->question = question;
    const auto cardSpawn = SpawnViewAsync<IQuestionView>();
    ViewHandle<IQuestionView> card = co_await cardSpawn;
    // Declared outside the try block so that the cleanup after it can reach them, however far the
    // setup got.
    ViewHandle<IKeyboardView> keyboard;
    BonusExecutionData::Handle bombScope;
    std::exception_ptr failure;
    bool right = false;
    try {
        const auto keyboardSpawn = SpawnViewAsync<IKeyboardView>();
        keyboard = co_await keyboardSpawn;
        if (!card || !keyboard)
            throw std::runtime_error("[QuestionController] the question views are missing");

        // The callback holds its own handle and looks the keyboard up when the bomb is used, so a
        // bomb set off after the view has gone does nothing.
        auto bomb = std::make_shared<BonusExecutionData::Bomb>(
            [keyboard](const std::vector<std::string>& letters) {
                if (auto* keys = keyboard.Get()) Async::Forget(keys->SetBlownUp(letters, {}), TypeName);
            },
            QuestionBombLetters, 1);
        // Keeps the bomb from removing the right answer from the keyboard.
        bomb->WithProtectedLetter(question.Letter);
        bombScope = SharedData::Get<BonusExecutionData>()->Scope({bomb});
        keyboard->SetControlButtonsVisible(false);

        if (!token.IsCancellationRequested()) {
            GameplayStateOperations operations;
            GameplayStateOperations::QuestionResult answer(std::nullopt, 0.0f);
            try {
                // The flag after topView is true only for the first question of the first round.
                const auto asked = operations.Question(
                    config, keyboard, topView, roundIndex == 0 && localIndex_ == 0, question.Letter,
                    *guessedLetters, bonusMask_, unlimitedBonusMask_, token);
                answer = co_await asked;
            } catch (const OperationCanceled&) {
                // Treated as no answer. If the token itself is not cancelled, the code below shows
                // that as a wrong answer.
                answer = {std::nullopt, 0.0f};
            }
            if (!token.IsCancellationRequested()) {
                const std::string pressed = answer.first.value_or(std::string());
                card->ShowAnswer(question);
                right = answer.first.has_value() && pressed == question.Letter;
                Sound::Play(right ? "good" : "bad");
                const auto shown = keyboard->ShowAnswer(pressed, question.Letter, token);
                co_await shown;
                if (right) {
                    // The list is shared with the caller when one was given, so the next question
                    // already receives this letter as guessed.
                    guessedLetters->push_back(question.Letter);
                    if (levelSharedData->CurrentRuntimeGrid)
                        levelSharedData->CurrentRuntimeGrid->UnlockLetter(
                            Engine::Utf8ToUtf16(question.Letter));
                    // With the default rounding mode halves go to the even number: 7.5 with a base
                    // of 5 makes 12.5 and gives 12 points, while 8.5 makes 13.5 and gives 14.
                    const float points = std::nearbyint(
                        answer.second + static_cast<float>(config->Step1().QuestionPtsRewardBase()));
                    const int plusScore = static_cast<int>(points);
                    levelSharedData->Score = Engine::SaturatingAdd(levelSharedData->Score, plusScore);
                    Debug::Log(fmt::format("[{0}] correct answher! plusScore: {1}; total score: {2}",
                                           TypeName, plusScore, levelSharedData->Score));
                }
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // The bomb goes first, since its callback acts on the keyboard disposed next. The stored
    // exception is rethrown only after all three are closed.
    if (bombScope) bombScope->Dispose();
    keyboard.Dispose();
    card.Dispose();
    if (failure) std::rethrow_exception(failure);
    co_return right;
}

}  // namespace Vexo
