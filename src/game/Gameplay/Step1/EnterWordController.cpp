/*
 * Takes one word from spawned views to a judged answer. Init splits the word into two parallel
 * letter arrays, one with the letters already open and one with those still hidden; the typing,
 * the letter bonus and the score count all work from these. RunAsync then offers the bonuses,
 * awaits the typing, checks the text against the grid and sets a result for the caller to score.
 * Success and failure inside the entry share one cleanup path, which ends the bonus scope, closes
 * the views and brings the settings overlay back.
 */
#include "game/Gameplay/Step1/EnterWordController.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <map>
#include <vector>

#include "engine/async/Scheduler.h"
#include "engine/random/Random.h"
#include "engine/text/Utf.h"
#include "game/Configs/GameplayConfig/IGameplayConfig.h"
#include "game/Configs/GameplayConfig/IGameplayConfigProvider.h"
#include "game/Debug.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Framework/Sound/Sound.h"
#include "game/Gameplay/Bonuses/BonusExecutionData.h"
#include "game/Gameplay/GameplayEvents.h"
#include "game/Gameplay/Step1/GameplayControllerStep1.h"
#include "game/Gameplay/Tutorial/IStep1State.h"
#include "game/Models/GridWord.h"
#include "game/Models/InputWord.h"
#include "game/Models/Level.h"
#include "game/Models/LevelSharedData.h"
#include "game/Models/RuntimeGrid.h"

namespace Vexo {
namespace {

// A zero char16_t marks a hidden place, so {C, 0, A, 0} counts 2.
int CountHidden(const std::vector<char16_t>& letters) {
    return static_cast<int>(std::count(letters.begin(), letters.end(), u'\0'));
}

}  // namespace

// Refills every field from the shared level data and the input, so no state of an earlier entry
// carries over. It throws without a grid or a word, and RunAsync awaits it before hiding the
// settings overlay, so such a failure leaves nothing to undo.
Task<void> EnterWordController::Init() {
    levelData_ = SharedData::Get<LevelSharedData>();
    grid_ = levelData_->CurrentRuntimeGrid;
    const auto load = Services::GetService<IGameplayConfigProvider>()->GetAsync();
    config_ = co_await load;
    SetResult({});
    const auto& word = Input().word;
    if (!grid_ || !word) throw std::runtime_error("[EnterWordController] no word to enter");
    // Held by shared_ptr because inputWord_, the typing operation and ProcessLetterBonus are all
    // given this same vector; a bonus letter is written here while the typing is still being
    // awaited.
    unlockedLetters_ = std::make_shared<std::vector<char16_t>>(grid_->GetUnlockedLetters(word));
    const std::u16string text = word->Word();
    lettersToUnlock_ = std::make_shared<std::vector<char16_t>>(unlockedLetters_->size(), u'\0');
    // Fills the exact complement of the open letters. For CHAT with C and A open, unlockedLetters_
    // is {C, 0, A, 0} and lettersToUnlock_ becomes {0, H, 0, T}. Checking both sizes keeps the
    // index inside the shorter of the two.
    for (std::size_t i = 0; i < unlockedLetters_->size() && i < text.size(); ++i)
        if ((*unlockedLetters_)[i] == u'\0') (*lettersToUnlock_)[i] = text[i];
    inputWord_ = std::make_shared<InputWord>(InputWord::SharedLetters{}, unlockedLetters_);
    // Without a step-1 state both masks stay None.
    const auto& state = levelData_->Step1State;
    bonusMask_ = state ? state->BonusesMask() : BonusType::None;
    unlimitedBonusMask_ = state ? state->BonusesUnlimitedMask() : BonusType::None;
}

Task<void> EnterWordController::RunAsync(CancellationToken token) {
    const auto init = Init();
    co_await init;
    const InputData input = Input();
    const auto word = input.word;
    auto bonusData = SharedData::Get<BonusExecutionData>();
    auto events = SharedData::Get<GameplayEvents>();
    events->OnSettingsVisibilityRequested.Raise(false);

    ViewHandle<IKeyboardView> keyboard;
    ViewHandle<IEnterWordView> row;
    BonusExecutionData::Handle scope;
    // Holds an exception until the cleanup after the try block has run; the views and the scope
    // are declared out here for the same reason.
    std::exception_ptr failure;
    try {
        const auto keyboardSpawn = SpawnViewAsync<IKeyboardView>();
        keyboard = co_await keyboardSpawn;
        const auto rowSpawn = SpawnViewAsync<IEnterWordView>();
        row = co_await rowSpawn;
        if (!keyboard || !row)
            throw std::runtime_error("[EnterWordController] the word-entry views are missing");

        const std::string definitionText = word->Definition();
        // The handle is captured by value and resolved only when the bonus fires, so the callback
        // does nothing once the row is gone. The callback cannot await, hence Forget.
        auto definition = std::make_shared<BonusExecutionData::Definition>([row, definitionText] {
            if (auto* view = row.Get()) Async::Forget(view->ShowDefinition(definitionText), TypeName);
        });
        auto letter = std::make_shared<BonusExecutionData::Letter>([this, row] { ProcessLetterBonus(row); });
        auto bomb = std::make_shared<BonusExecutionData::Bomb>(
            [keyboard, word](const std::vector<std::string>& letters) {
                // The keyboard takes the letters as UTF-8, while the word records them as UTF-16.
                // The word is updated even when the keyboard view has gone.
                if (auto* keys = keyboard.Get()) Async::Forget(keys->SetBlownUp(letters, {}), TypeName);
                std::vector<std::u16string> blown;
                blown.reserve(letters.size());
                for (const auto& l : letters) blown.push_back(Engine::Utf8ToUtf16(l));
                word->BlowUp(blown);
            },
            nLettersToExplodeWithBomb, INT_MAX);
        bomb->WithProtectedWord(word->Word());
        // Ties the three bonuses to this entry: they stay registered until the handle is disposed
        // below.
        scope = bonusData->Scope({definition, letter, bomb});

        const auto rowInit = row->InitAsync(*unlockedLetters_);
        co_await rowInit;
        // Typing waits for the definition to slide in, except when levelData_->Vexo is set; then
        // it starts at once.
        if (!levelData_->Vexo) {
            const auto slide = row->ShowDefinition(definitionText);
            co_await slide;
        }

        SetResult({});
        GameplayStateOperations operations;
        const auto typing =
            operations.EnterWord(config_, keyboard, input.topView, row, grid_, inputWord_, word,
                                 unlockedLetters_, lettersToUnlock_, input.isTutorialAllowed,
                                 input.enableTimer, bonusMask_, unlimitedBonusMask_, token);
        const auto [text, time] = co_await typing;
        if (Debug::isDebugBuild)
            Debug::Log(fmt::format("[{0}] target word: '{1}'; user word: '{2}'; time: '{3}'", TypeName,
                                   Engine::Utf16ToUtf8(word->Word()), Engine::Utf16ToUtf8(text), time));

        // An empty place, no grid word, or only words found already: wrong.
        const bool right = text.find(u'\0') == std::u16string::npos && grid_->CheckWord(text) &&
                           grid_->UnlockTypedWord(word, text) != nullptr;
        // A right word is already open in the grid by now: UnlockTypedWord stands last in the
        // chain above because it changes the grid, so text with a gap or text that CheckWord
        // refuses never reaches it.
        if (!right) {
            // Puts the row back to the open letters, which drops the wrong text but keeps what a
            // letter bonus revealed during this entry.
            std::u16string shown(unlockedLetters_->begin(), unlockedLetters_->end());
            row->SetText(shown);
            const bool step1 =
                levelData_->CurrentLevel && levelData_->CurrentLevel->GetLevelType() == LevelType::Step1;
            Sound::Play(step1 ? "motPerdu" : "errorVexo");
            const auto skip = row->AnimateSkip();
            co_await skip;
        } else {
            Sound::Play("motTrouve");
            const auto correct = row->AnimateCorrect();
            co_await correct;
            // Bonus letters were written into unlockedLetters_, so they earn nothing: a six-letter
            // word with two letters open at the start and one revealed by a bonus counts 3.
            const int lettersCount = CountHidden(*unlockedLetters_);
            events->OnAchievementProgress.Raise(AchievementType::mot);
            const auto& state = levelData_->Step1State;
            if (state && state->IsLevelEndDuringEnterWord()) {
                // The new word may have completed others that cross it; they must be opened before
                // the locked words are counted.
                grid_->CheckUnlockAllWords();
                if (grid_->LockedWordsCount() == 0) {
                    // Letters and time are zero because the points are added to Score right here.
                    // ShowEnterWordAsync sees the last flag and stops before its own scoring, so
                    // the word is not paid twice.
                    SetResult({true, 0, 0.0f, true});
                    events->OnAchievementProgress.Raise(AchievementType::partie);
                    const int reward = levelData_->Vexo ? config_->Step1().VexoPtsReward()
                                                        : config_->Step1().GridPtsReward();
                    levelData_->Score += GameplayControllerStep1::WordPoints(lettersCount, time, reward);
                    const auto victory = ProcessTutorialVictorySequence(token);
                    co_await victory;
                } else {
                    // Words are still locked, so the level goes on and the caller turns these
                    // numbers into points.
                    SetResult({true, lettersCount, time, false});
                }
            } else {
                if (Debug::isDebugBuild)
                    Debug::Log(fmt::format("[{0}] guessed word! lettersCount={1}, time={2}", TypeName,
                                           lettersCount, time));
                SetResult({true, lettersCount, time, false});
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // The bonuses go first, since their callbacks use the row, the keyboard and this controller.
    if (scope) scope->Dispose();
    row.Dispose();
    keyboard.Dispose();
    events->OnSettingsVisibilityRequested.Raise(true);
    if (failure) std::rethrow_exception(failure);
}

// Reveals one hidden letter at every place it occurs in the word. With hidden letters {0, A, 0, A,
// S} the groups are A at 1 and 3, and S at 4; each group draws once, so a letter that occurs twice
// is no likelier to be picked.
void EnterWordController::ProcessLetterBonus(ViewHandle<IEnterWordView> enterWordView) {
    auto& toUnlock = *lettersToUnlock_;
    auto& unlocked = *unlockedLetters_;
    // The hidden letters by letter, in order of first position; the group drawing the lowest
    // number is revealed.
    std::vector<std::pair<char16_t, std::vector<std::size_t>>> groups;
    for (std::size_t i = 0; i < toUnlock.size(); ++i) {
        if (toUnlock[i] == u'\0') continue;
        auto group =
            std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == toUnlock[i]; });
        if (group == groups.end()) {
            groups.push_back({toUnlock[i], {i}});
        } else {
            group->second.push_back(i);
        }
    }
    if (groups.empty()) return;
    auto& random = Engine::Random::Shared();
    std::size_t chosen = 0;
    float lowest = 2.0f;
    // With draws of 0.7 for A and 0.2 for S, S wins. The strict comparison leaves a tie with the
    // earlier group, and chosen starts at 0, so it is a valid index whatever is drawn.
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const float draw = random.Value();
        if (draw < lowest) {
            lowest = draw;
            chosen = g;
        }
    }
    const auto& [letter, positions] = groups[chosen];
    auto* row = enterWordView.Get();
    // Each letter moves from one array to the other, which keeps them complementary and lowers the
    // count that is scored later.
    for (const std::size_t position : positions) {
        unlocked[position] = letter;
        toUnlock[position] = u'\0';
        if (row != nullptr) row->SparkleLetter(static_cast<int>(position));
    }
    // Built as in Init, with no typed letters, so the row's text is taken afresh from the open
    // ones.
    inputWord_ = std::make_shared<InputWord>(InputWord::SharedLetters{}, unlockedLetters_);
    if (row != nullptr) row->SetText(inputWord_->ToString());
    // Called once per bonus, not once per position; the receiver finds the places itself.
    if (Input().onLetterUnlockedByBonus)
        Input().onLetterUnlockedByBonus(Engine::Utf16ToUtf8(std::u16string(1, letter)));
}

// Ends the level from inside word entry, when the tutorial state asks for it. Cancelling the
// confetti does not throw, so VictoryStep1 is still started with the same token.
Task<void> EnterWordController::ProcessTutorialVictorySequence(CancellationToken token) {
    Sound::Play("gridComplete");
    Sound::Play("applause");
    if (auto* top = Input().topView.Get()) {
        const auto confetti = Async::SuppressCancellationThrow(top->ShootConfettis(token));
        co_await confetti;
    }
    GameplayStateOperations operations;
    const auto victory = operations.VictoryStep1(token);
    co_await victory;
}

}  // namespace Vexo
