#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "game/Framework/Controller/Controller.h"
#include "game/Framework/Pooling/ViewHandle.h"
#include "game/Gameplay/Views/ITopView.h"
#include "game/Models/BonusType.h"
#include "game/Models/Question.h"

namespace Vexo {

// One question round of a step-1 level: charges a question, asks the quiz question of the
// grid's next letter and waits for the answer key, asking again after a wrong answer until the
// answer is right, the player picks the finishing move, or gives up at the empty-stock popup.
// A right answer reveals the letter in the grid and scores.
//
// Input: (rounds already played in the level, the level's top bar, the letters revealed so
// far, which the round appends to). Result: (guessed, the question's letter, finishing move):
// (true, letter, false) right; (false, letter, false) wrong; (false, "", true) the finishing
// move; (false, "", false) given up, or a round that ended without an answer.
class QuestionController final
    : public Controller<QuestionController, std::tuple<bool, std::string, bool>,
                        std::tuple<int, ViewHandle<ITopView>, std::shared_ptr<std::vector<std::string>>>> {
public:
    static constexpr std::string_view TypeName = "QuestionController";

    Task<void> RunAsync(CancellationToken token) override;
    // Shows one question and waits for its answer; true when it was right.
    Task<bool> ShowQuestion(Question question, CancellationToken token);

private:
    int localIndex_ = 0;
    BonusType bonusMask_ = BonusType::None;
    BonusType unlimitedBonusMask_ = BonusType::None;
};

}  // namespace Vexo
