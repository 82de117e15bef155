#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "game/Framework/Controller/Controller.h"
#include "game/Framework/ScriptedAnswers.h"

namespace Vexo {

// The popup for a level whose start price the stock cannot pay: Input is the price; true when
// the player now has enough and wants to try again.
//
// Stand-in: the popup is not drawn. A run notes the price, lets `PlayerAction` act for the
// player when a test set it (buying questions, say), and answers the next queued answer, else
// false, as a player who gives up.
class NotEnoughQuestionsPopupController final
    : public Controller<NotEnoughQuestionsPopupController, bool, int> {
public:
    static constexpr std::string_view TypeName = "NotEnoughQuestionsPopupController";

    Task<void> RunAsync(CancellationToken token) override {
        token.ThrowIfCancellationRequested();
        Prices.push_back(Input());
        if (PlayerAction) {
            auto act = PlayerAction();
            co_await act;
        }
        SetResult(Answers.Next());
    }

    ScriptedAnswers<bool> Answers{false};
    std::function<Task<void>()> PlayerAction;
    std::vector<int> Prices;
};

}  // namespace Vexo
