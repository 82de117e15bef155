#pragma once

#include <optional>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "game/Backend/Endpoints/AdSettings/AdScenarioType.h"

namespace Vexo {

// The ads service: interstitials and rewarded videos on behalf of the backend's ad scenarios.
// The availability questions answer without failing.
class IAdsSystem {
public:
    virtual ~IAdsSystem() = default;

    // An interstitial may be shown now for the map's scenario.
    virtual bool DoesScenarioAllowInterstitial() = 0;
    // A rewarded video may be offered now for that scenario.
    virtual bool DoesScenarioAllowRewarded(AdScenarioType scenarioType) = 0;
    // Completes once the service is set up; the ad network's own start may still be running.
    virtual Task<void> InitAsync() = 0;
    // Completes when the interstitial has closed or failed to show, or at once without one.
    virtual Task<void> ShowInterstitialAsync() = 0;
    // None: the show failed or there was nothing to show; false: closed before the reward;
    // true: the reward was earned. The token is taken and not observed: a video the player
    // started is not cut short.
    virtual Task<std::optional<bool>> ShowRewardedVideoAsync(AdScenarioType scenario,
                                                             CancellationToken token) = 0;
};

}  // namespace Vexo
