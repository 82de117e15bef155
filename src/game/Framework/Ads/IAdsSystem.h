#pragma once

#include "engine/async/Task.h"
#include "game/Backend/Endpoints/AdSettings/AdScenarioType.h"

namespace Vexo {

// The ads service: what the ad scenarios ask of it (through the rules the application entry
// hands them at start-up).
class IAdsSystem {
public:
    virtual ~IAdsSystem() = default;

    virtual Task<void> InitAsync() = 0;
    // An interstitial may be shown now.
    virtual bool DoesScenarioAllowInterstitial() = 0;
    // A rewarded video may be shown now for that scenario.
    virtual bool DoesScenarioAllowRewarded(AdScenarioType scenarioType) = 0;
};

}  // namespace Vexo
