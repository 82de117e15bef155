#pragma once

#include "game/Framework/Controller/Controller.h"
#include "game/Framework/ScriptedAnswers.h"

namespace Vexo {

// Offers the promotion pack; true when it was bought.
//
// Stand-in: the desktop sells nothing. A run ends at once with the next queued answer, else
// false, as a player declining the offer.
class PromoPackController final : public Controller<PromoPackController, bool> {
public:
    Task<void> RunAsync(CancellationToken token) override {
        token.ThrowIfCancellationRequested();
        ++Runs;
        SetResult(Answers.Next());
        return Task<void>::CompletedTask();
    }

    ScriptedAnswers<bool> Answers{false};
    int Runs = 0;
};

}  // namespace Vexo
