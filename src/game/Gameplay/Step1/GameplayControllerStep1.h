#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "game/Framework/Controller/Controller.h"
#include "game/Framework/Pooling/ViewHandle.h"
#include "game/Framework/TaskRunner.h"
#include "game/Gameplay/Views/IGridView.h"
#include "game/Gameplay/Views/ITopView.h"

namespace Vexo {

class GridWord;
class IGameplayConfig;
class IStep1State;
class RuntimeGrid;
struct LevelSharedData;

// One step-1 grid, from the host's intro to victory or defeat: question rounds that reveal
// letters, the pick of a highlighted word, its typing against the countdown and its score,
// the finishing-move offer between rounds and the finishing move itself.
//
// The level is a queue of steps on the controller's own TaskRunner: each step queues what
// follows it, replacing the queue to jump to victory, defeat or the finishing move (a
// replacement never cancels the step running). The run ends when the queue is empty.
//
// Started through the runner (`StartAsync(token)`), it reads the grid in play and the step
// state from LevelSharedData, installs LevelSharedData::DisposeGameViews for its views, and
// leaves the score and the finishing-move flag there. Result: true won, false lost, none when
// the level was left, the question round gave up, or word entry ended the level itself.
class GameplayControllerStep1 final : public Controller<GameplayControllerStep1, std::optional<bool>> {
public:
    static constexpr std::string_view TypeName = "GameplayControllerStep1";

    // The outcome of the word-selection wait: (the wait ended before its countdown,
    // (cancelled, (0 swipe / 1 finishing-move button, the swiped word, nothing)), seconds left).
    struct MainTaskResult {
        using Unit = std::tuple<>;
        using Choice = std::tuple<int, std::shared_ptr<GridWord>, Unit>;
        using Outcome = std::pair<bool, Choice>;
        using Flat = std::tuple<bool, Outcome, float>;

        bool hasResult = false;
        Outcome Item2{false, Choice{0, nullptr, Unit{}}};
        float timeLeft = 0.0f;

        MainTaskResult() = default;
        MainTaskResult(bool hasResult_, Outcome item2, float timeLeft_)
            : hasResult(hasResult_), Item2(std::move(item2)), timeLeft(timeLeft_) {}
        MainTaskResult(const Flat& flat)  // NOLINT: converts both ways with the flat tuple
            : hasResult(std::get<0>(flat)), Item2(std::get<1>(flat)), timeLeft(std::get<2>(flat)) {}
        operator Flat() const { return Flat(hasResult, Item2, timeLeft); }  // NOLINT

        bool Cancelled() const { return Item2.first; }
        int WinnerIndex() const { return std::get<0>(Item2.second); }
        const std::shared_ptr<GridWord>& Word() const { return std::get<1>(Item2.second); }

        bool operator==(const MainTaskResult&) const = default;
    };

    // What the level's steps use of the score: hidden letters × round-half-even(seconds left +
    // reward), in single precision.
    static int WordPoints(int lettersCount, float timeLeft, int reward);

    Task<void> RunAsync(CancellationToken token) override;

    // --- the queue's steps, each given its step token ---
    Task<void> ShowIntroAsync(CancellationToken token);
    Task<void> PreFirstQuestion(CancellationToken token);
    Task<void> ShowQuestionAsync(CancellationToken token);
    Task<void> ShowEnterWordAsync(CancellationToken token);
    Task<void> AskIfUserWantsToFinishTheGridWithVexo(CancellationToken token);
    Task<void> PopulateGridWithNoExtraFeatures(CancellationToken token);
    Task<void> Victory(CancellationToken token);
    Task<void> Defeat(CancellationToken token);
    // The finishing move: every locked word against one countdown, or without it (tutorial).
    Task<void> VexoAsync(CancellationToken token);
    Task<void> VexoWithoutTimerAsync(CancellationToken token);
    // True when no locked word is left (or the token stopped it between words), false at
    // the first wrong word.
    Task<bool> VexoGameLoopAsync(CancellationToken token);

    // The letter bonus of word selection and of the finishing move.
    void ProcessLetterBonus();
    void NoticeUnlockLetterByBonus(const std::string& letter, bool withSparkles);
    // Disposes the top bar and the grid; installed as LevelSharedData::DisposeGameViews.
    void DisposeViews();

private:
    TaskRunner::Step StepOf(Task<void> (GameplayControllerStep1::*method)(CancellationToken),
                            std::string name);
    // Spawns and sets up the grid view unless one is there.
    Task<void> SpawnGridViewIfNeeded();
    // Runs and clears LevelSharedData::DisposeGameViews.
    void DisposeGameViews();
    // Word selection after a right letter: queues the pick's own step.
    Task<void> SelectWordAsync(CancellationToken token);

    std::shared_ptr<LevelSharedData> levelData_;
    TaskRunner runner_;
    std::shared_ptr<RuntimeGrid> grid_;
    std::shared_ptr<IGameplayConfig> config_;
    ViewHandle<ITopView> topView_;
    ViewHandle<IGridView> gridView_;
    int questionIndex_ = 0;
    std::shared_ptr<std::vector<std::string>> questionGuessedLetters_ =
        std::make_shared<std::vector<std::string>>();
    std::vector<std::shared_ptr<GridWord>> wordsToHighlight_;
    std::shared_ptr<GridWord> word_;
    bool wordGuessed_ = false;
    bool didAnimateClearGrid_ = false;
    std::optional<bool> aftertimeWordGuessedResult_;
    std::shared_ptr<IStep1State> gameplayState_;
    bool isTutorialForEnterWordAllowed_ = true;
    bool isTutorialForSelectWordAllowed_ = true;
};

}  // namespace Vexo
