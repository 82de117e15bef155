#pragma once

#include <string_view>
#include <vector>

#include "game/Framework/Controller/Controller.h"

namespace Vexo {

// The popup for a level whose start price the stock cannot pay: Input is the price; true when
// the player now has enough and wants to try again.
//
// Stand-in: the popup is not drawn. A run notes the price and answers false, as a player who
// gives up.
class NotEnoughQuestionsPopupController final
    : public Controller<NotEnoughQuestionsPopupController, bool, int> {
public:
    static constexpr std::string_view TypeName = "NotEnoughQuestionsPopupController";

    Task<void> RunAsync(CancellationToken token) override {
        token.ThrowIfCancellationRequested();
        Prices.push_back(Input());
        SetResult(false);
        return Task<void>::CompletedTask();
    }

    std::vector<int> Prices;
};

}  // namespace Vexo
