#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "game/Framework/Controller/Controller.h"
#include "game/Framework/Pooling/ViewHandle.h"
#include "game/Gameplay/Dialogs/HostSpeechPopUpController.h"
#include "game/Gameplay/Views/IGridView.h"
#include "game/Gameplay/Views/ITopView.h"

namespace Vexo {

class GridWord;
class IGameplayConfig;
class IStep2State;
class RuntimeGrid;
struct LevelSharedData;

// One step-2 grid, or one mission step, from the letter choice to its result: five letters are
// chosen and revealed, then one countdown to find every word by swiping and typing it, with
// retries. The first entry on a word scores ScoreMax a letter, the second ScoreMid, every
// later one ScoreMin; a win in time adds the seconds left. A time-out loses (score reset)
// and may be followed, once a run, by the extra-time offer. Result: the grid was won.
//
// Expects the level flow to have set the level, its grid, a fresh grid in play and the step
// states. Saves nothing: the level and mission flows read Score as it is left.
class GameplayControllerStep2 final : public Controller<GameplayControllerStep2, bool> {
public:
    static constexpr std::string_view TypeName = "GameplayControllerStep2";

    Task<void> RunAsync(CancellationToken token) override;

    // Disposes the top bar and the grid, when there, and forgets them. Installed as the level's
    // DisposeGameViews for the level flow.
    void DisposeViews();

private:
    using SwipeResult = std::pair<bool, std::shared_ptr<GridWord>>;

    // One countdown of `timerValue` seconds over the word turns; true when the run stops here.
    Task<bool> GameLoopAsync(float timerValue, CancellationToken token);
    // The word turns raced against the countdown.
    Task<void> GameAsync(CancellationToken token);
    static Task<SwipeResult> SwipeAsync(ViewHandle<IGridView> gridView, std::shared_ptr<RuntimeGrid> grid,
                                        CancellationToken token);
    Task<void> Victory(CancellationToken token);
    Task<void> Defeat(CancellationToken token);
    // Shows the host's line when there is one; a cancellation of it is swallowed.
    static Task<void> ShowLineAsync(std::optional<HostSpeechPopUpController::InputData> line,
                                    CancellationToken token);

    void ProcessLetterBonus();
    void NoticeUnlockLetterByBonus(const std::u16string& letter, bool withSparkles);
    // The views go now (a leave before the timed game).
    void DisposeGameViewsNow();
    bool IsMission() const;

    std::shared_ptr<LevelSharedData> levelData_;
    std::shared_ptr<RuntimeGrid> grid_;
    std::shared_ptr<IGameplayConfig> config_;
    ViewHandle<ITopView> topView_;
    ViewHandle<IGridView> gridView_;
    std::shared_ptr<GridWord> word_;
    std::optional<bool> aftertimeWordGuessedResult_;
    bool didProposeExtraTime_ = false;
    std::shared_ptr<IStep2State> gameplayState_;
    bool isTutorialForEnterWordAllowed_ = true;
};

}  // namespace Vexo
