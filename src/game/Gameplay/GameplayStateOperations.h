#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "game/Framework/Pooling/ViewHandle.h"
#include "game/Gameplay/Bonuses/BonusExecutionData.h"
#include "game/Gameplay/Dialogs/HostSpeechPopUpController.h"
#include "game/Gameplay/Views/IEnterWordView.h"
#include "game/Gameplay/Views/IGridView.h"
#include "game/Gameplay/Views/IKeyboardView.h"
#include "game/Gameplay/Views/ITopView.h"
#include "game/Models/BonusType.h"

namespace Vexo {

class GridWord;
class IGameplayConfig;
class InputWord;
class IStep1State;
class IStep2State;
class RuntimeGrid;
class TaskRunner;

// The steps of a level that follow the level's step state: the answer key of a quiz question
// and the two victories with the level's one-time reward. One fresh object per use, kept
// alive by its caller until the step ends.
class GameplayStateOperations {
public:
    static constexpr std::string_view TypeName = "GameplayStateOperations";

    // (the key pressed, "" when the countdown ran out, none when cancelled after the first
    // question's line; the seconds left on the question countdown, 0 without one).
    using QuestionResult = std::pair<std::optional<std::string>, float>;

    // (the typed text, NUL where nothing stands; the seconds left).
    using EnterWordResult = std::pair<std::u16string, float>;
    // One character per letter of the word being typed, NUL where it is hidden; shared by word
    // entry, its input and the bonus actions, which reveal letters in place.
    using SharedLetters = std::shared_ptr<std::vector<char16_t>>;

    // The tutorial of level 1: seconds until the host gives the answer by himself.
    float correctAnswerTimer = 0.0f;
    // The tutorial's answer to the word being typed, bound to the typing pass it ends; none
    // between words and on the levels without it.
    std::function<Task<void>()> ShowCorrectAnswer;

    Task<QuestionResult> Question(std::shared_ptr<IGameplayConfig> gameplayConfig,
                                  ViewHandle<IKeyboardView> keyboardView, ViewHandle<ITopView> topView,
                                  bool isFirstQuestion, std::string correctAnswer,
                                  std::vector<std::string> guessedLetters, BonusType bonusMask,
                                  BonusType unlimitedBonusMask, CancellationToken token);

    // Collects the typed text of one word, by the procedure the level's step states ask for:
    // the ordinary typing against the word-entry countdown or a tutorial script.
    Task<EnterWordResult> EnterWord(std::shared_ptr<IGameplayConfig> config,
                                    ViewHandle<IKeyboardView> keyboardView, ViewHandle<ITopView> topView,
                                    ViewHandle<IEnterWordView> enterWordView,
                                    std::shared_ptr<RuntimeGrid> grid, std::shared_ptr<InputWord> inputWord,
                                    std::shared_ptr<GridWord> correctWord, SharedLetters unlockedLetters,
                                    SharedLetters lettersToUnlock, bool isTutorialAllowed,
                                    bool isTimerEnabled, BonusType bonusMask, BonusType unlimitedBonusMask,
                                    CancellationToken mainToken);

    // Word selection after a right letter: puts the pick that the level's step state asks for
    // into the step-1 queue in place of what was queued, and ends. The pick ends by one of the
    // callbacks, which queue what follows: word entry (true: offer the finishing move after
    // it), the finishing move (true: with its countdown) or the victory.
    Task<void> SelectWordStep1(
        std::shared_ptr<IGameplayConfig> config, ViewHandle<ITopView> topView, ViewHandle<IGridView> gridView,
        std::shared_ptr<RuntimeGrid> grid, std::vector<std::shared_ptr<GridWord>> wordsToHighlight,
        std::function<void(std::shared_ptr<GridWord>)> setWord,
        std::vector<std::shared_ptr<BonusExecutionData::BonusExecutionBase>> bonusExecs,
        std::function<bool()> isTutorialForSelectWordAllowed,
        std::function<void()> disallowTutorialForSelectWord, TaskRunner& runner,
        std::function<void()> callbackOnClearGrid, std::function<void(bool)> callbackToEnterWord,
        std::function<void(bool)> callbackToVexo, std::function<void()> callbackToVictory,
        CancellationToken mainToken);

    // The host's victory line, with the level's reward granted and saved the first time it
    // is due. A cancelled speech does not stop the save.
    Task<void> VictoryStep1(CancellationToken token);
    Task<void> VictoryStep2(CancellationToken token);

    // Bomb while the installed bomb has uses left, else None.
    static BonusType BombBonusIfRequired();
    // Definition during the finishing move while the installed definition is unused, else None.
    static BonusType DefinitionBonusIfRequired(bool isVexo);

private:
    struct QuestionContext {
        std::shared_ptr<IGameplayConfig> config;
        ViewHandle<IKeyboardView> keyboard;
        ViewHandle<ITopView> topView;
        BonusType bonusMask = BonusType::None;
        BonusType unlimitedBonusMask = BonusType::None;
    };

    static Task<QuestionResult> WaitForKeyAsync(QuestionContext context, bool useTimerReward,
                                                CancellationToken token);
    static Task<QuestionResult> WaitForKeyOrTimerAsync(QuestionContext context, CancellationToken token);
    static Task<QuestionResult> WaitForBombTutorialAndKeyAsync(QuestionContext context,
                                                               CancellationToken token);
    static Task<void> VictoryAsync(bool step1, CancellationToken token);

public:
    // The state of one EnterWord, shared with the procedures it runs.
    struct EnterWordContext {
        std::shared_ptr<IGameplayConfig> config;
        ViewHandle<IKeyboardView> keyboard;
        ViewHandle<ITopView> topView;
        ViewHandle<IEnterWordView> enterWordView;
        std::shared_ptr<RuntimeGrid> grid;
        std::shared_ptr<InputWord> inputWord;
        std::shared_ptr<GridWord> correctWord;
        SharedLetters unlockedLetters;
        SharedLetters lettersToUnlock;
        BonusType bonusMask = BonusType::None;
        BonusType unlimitedBonusMask = BonusType::None;
        bool isTimerEnabled = true;
        bool isVexo = false;
        // The seconds left of the word-entry countdown, carried over a bonus.
        float timerValue = 0.0f;
    };

    // The typing procedures, chosen from the level's step states.
    enum class EnterWordProcedure {
        InputOrTimeout,
        SpecialStep2Level5,
        SpecialStep1Level1,
        SpecialStep1Level2,
        SpecialStep1Level3,
        SpecialStep1Level4,
    };
    static EnterWordProcedure ChooseEnterWordProcedure(const IStep1State* step1, const IStep2State* step2,
                                                       bool isTutorialAllowed);

    // The arguments of one word selection, kept by the step it queues.
    struct SelectWordContext {
        std::shared_ptr<IGameplayConfig> config;
        ViewHandle<ITopView> topView;
        ViewHandle<IGridView> gridView;
        std::shared_ptr<RuntimeGrid> grid;
        std::vector<std::shared_ptr<GridWord>> wordsToHighlight;
        std::function<void(std::shared_ptr<GridWord>)> setWord;
        std::vector<std::shared_ptr<BonusExecutionData::BonusExecutionBase>> bonusExecs;
        std::function<bool()> isTutorialForSelectWordAllowed;
        std::function<void()> disallowTutorialForSelectWord;
        TaskRunner* runner = nullptr;
        std::function<void()> callbackOnClearGrid;
        std::function<void(bool)> callbackToEnterWord;
        std::function<void(bool)> callbackToVexo;
        std::function<void()> callbackToVictory;
    };

    // The queued picks.
    static Task<void> SelectWordAsync(std::shared_ptr<SelectWordContext> context, CancellationToken token);
    static Task<void> SelectWordWithFeaturesAsync(std::shared_ptr<SelectWordContext> context, bool needTimer,
                                                  bool needVexoAfterEnterWord, CancellationToken token);
    static Task<void> SelectWordWithForcedVexoButton(std::shared_ptr<SelectWordContext> context,
                                                     CancellationToken token);
    static Task<void> SelectWordWithLetterTutorial(std::shared_ptr<SelectWordContext> context,
                                                   CancellationToken token);

    // Types until submit, skip or the token's cancellation.
    static Task<void> ProcessInputAsync(std::shared_ptr<EnterWordContext> context, CancellationToken token);
    static Task<EnterWordResult> ProcessInputOrTimeoutAsync(std::shared_ptr<EnterWordContext> context,
                                                            CancellationToken mainToken);

    // The tutorial typing scripts of levels 1 to 5.
    Task<EnterWordResult> ProcessInputSpecialStep1Level1(std::shared_ptr<EnterWordContext> context,
                                                         CancellationToken mainToken);
    Task<EnterWordResult> ProcessInputSpecialStep1Level2(std::shared_ptr<EnterWordContext> context,
                                                         CancellationToken mainToken);
    static Task<EnterWordResult> ProcessInputSpecialStep1Level3(std::shared_ptr<EnterWordContext> context,
                                                                CancellationToken mainToken);
    static Task<EnterWordResult> ProcessInputSpecialStep1Level4(std::shared_ptr<EnterWordContext> context,
                                                                CancellationToken mainToken);
    static Task<EnterWordResult> ProcessInputSpecialStep2Level5(std::shared_ptr<EnterWordContext> context,
                                                                CancellationToken mainToken);

private:
    // Typing passes whose submit and skip go to the tutorial's judge: a text that reveals a
    // word ends them; any other text brings the host's answer and typing goes on. Returns the
    // right text; none when the token was cancelled.
    Task<std::optional<std::u16string>> JudgedPassesAsync(std::shared_ptr<EnterWordContext> context,
                                                          bool submitAlwaysShown,
                                                          std::shared_ptr<CancellationSource> answerClock,
                                                          CancellationToken token,
                                                          CancellationToken mainToken);
    static Task<void> CorrectAnswerClockAsync(GameplayStateOperations* operations, CancellationToken stop);

public:
    // Waits for the host's line, when there is one.
    static Task<void> SayAsync(std::optional<detail::HostSpeechInputData> line, CancellationToken token);
};

}  // namespace Vexo
