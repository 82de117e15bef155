#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "game/Framework/Pooling/ViewHandle.h"
#include "game/Gameplay/Views/IKeyboardView.h"
#include "game/Gameplay/Views/ITopView.h"
#include "game/Models/BonusType.h"

namespace Vexo {

class IGameplayConfig;

// The steps of a level that follow the level's step state: the answer key of a quiz question
// and the two victories with the level's one-time reward. One fresh object per use, kept
// alive by its caller until the step ends.
class GameplayStateOperations {
public:
    static constexpr std::string_view TypeName = "GameplayStateOperations";

    // (the key pressed, "" when the countdown ran out, none when cancelled after the first
    // question's line; the seconds left on the question countdown, 0 without one).
    using QuestionResult = std::pair<std::optional<std::string>, float>;

    // Used by word entry alone.
    float correctAnswerTimer = 0.0f;

    Task<QuestionResult> Question(std::shared_ptr<IGameplayConfig> gameplayConfig,
                                  ViewHandle<IKeyboardView> keyboardView, ViewHandle<ITopView> topView,
                                  bool isFirstQuestion, std::string correctAnswer,
                                  std::vector<std::string> guessedLetters, BonusType bonusMask,
                                  BonusType unlimitedBonusMask, CancellationToken token);

    // The host's victory line, with the level's reward granted and saved the first time it
    // is due. A cancelled speech does not stop the save.
    Task<void> VictoryStep1(CancellationToken token);
    Task<void> VictoryStep2(CancellationToken token);

    // Bomb while the installed question bomb has uses left, else None.
    static BonusType BombBonusIfRequired();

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
};

}  // namespace Vexo
