#pragma once

#include <string_view>

#include "game/Backend/Endpoints/AdSettings/AdScenarioType.h"
#include "game/Framework/Controller/Controller.h"

namespace Vexo {

// Shows one rewarded video of the scenario through the ads system; true when the reward was
// earned. When the ads system gives no answer the player is told with the ads error popup. The
// caller grants the reward.
class RewardedVideoController final : public Controller<RewardedVideoController, bool, AdScenarioType> {
public:
    static constexpr std::string_view TypeName = "RewardedVideoController";

    Task<void> RunAsync(CancellationToken token) override;
};

}  // namespace Vexo
