#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/Framework/Controller/Controller.h"
#include "game/Framework/Pooling/ViewHandle.h"
#include "game/Gameplay/GameplayStateOperations.h"
#include "game/Gameplay/Views/IEnterWordView.h"
#include "game/Gameplay/Views/IKeyboardView.h"
#include "game/Gameplay/Views/ITopView.h"
#include "game/Models/BonusType.h"

namespace Vexo {

class GridWord;
class IGameplayConfig;
class InputWord;
class RuntimeGrid;
struct LevelSharedData;

namespace detail {
struct EnterWordInput {
    std::shared_ptr<GridWord> word;
    ViewHandle<ITopView> topView;
    // The word-entry countdown runs (not during the finishing move, nor in step 2).
    bool enableTimer = true;
    // Told each letter a letter bonus reveals, to show it in the grid too.
    std::function<void(const std::string&)> onLetterUnlockedByBonus;
    // Lets the optional tutorial scripts run.
    bool isTutorialAllowed = false;
};

struct EnterWordResultData {
    bool guessed = false;
    // The word's letters still hidden when it was found; bonus letters of this entry excluded.
    int lettersCount = 0;
    float timeLeft = 0.0f;
    // Word entry has ended the level itself.
    bool didHandleVictory = false;

    bool operator==(const EnterWordResultData&) const = default;
};
}  // namespace detail

// One typed word: spawns the keyboard and the word's row, offers this word's bonuses, has the
// text typed, judges it against the grid and reveals a right word. The caller scores it. A
// wrong, skipped, timed-out or cancelled entry gives the default result.
class EnterWordController final
    : public Controller<EnterWordController, detail::EnterWordResultData, detail::EnterWordInput> {
public:
    static constexpr std::string_view TypeName = "EnterWordController";
    using InputData = detail::EnterWordInput;
    using ResultData = detail::EnterWordResultData;

    static constexpr int nLettersToExplodeWithBomb = 11;

    Task<void> RunAsync(CancellationToken token) override;

private:
    Task<void> Init();
    void ProcessLetterBonus(ViewHandle<IEnterWordView> enterWordView);
    Task<void> ProcessTutorialVictorySequence(CancellationToken token);

    std::shared_ptr<LevelSharedData> levelData_;
    std::shared_ptr<RuntimeGrid> grid_;
    std::shared_ptr<IGameplayConfig> config_;
    GameplayStateOperations::SharedLetters unlockedLetters_;
    GameplayStateOperations::SharedLetters lettersToUnlock_;
    std::shared_ptr<InputWord> inputWord_;
    BonusType bonusMask_ = BonusType::None;
    BonusType unlimitedBonusMask_ = BonusType::None;
};

}  // namespace Vexo
