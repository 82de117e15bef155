#pragma once

#include <vector>

#include "game/Backend/Endpoints/AdSettings/AdScenarioType.h"
#include "game/Framework/Controller/Controller.h"
#include "game/Framework/ScriptedAnswers.h"

namespace Vexo {

// Shows a rewarded video of the scenario; true when the reward was earned.
//
// Stand-in: the desktop shows no video. A run notes the scenario and ends at once with the
// next queued answer, else false, as a video that was not watched to the end.
class RewardedVideoController final : public Controller<RewardedVideoController, bool, AdScenarioType> {
public:
    Task<void> RunAsync(CancellationToken token) override {
        token.ThrowIfCancellationRequested();
        Scenarios.push_back(Input());
        SetResult(Answers.Next());
        return Task<void>::CompletedTask();
    }

    ScriptedAnswers<bool> Answers{false};
    std::vector<AdScenarioType> Scenarios;
};

}  // namespace Vexo
