#pragma once

#include "game/Framework/Analytics/IAnalyticsSystem.h"

namespace Vexo {

// Stand-in: nothing is sent anywhere; the start-up completes at once.
class AttributionAnalytics final : public IAnalyticsSystem {
public:
    Task<void> InitAsync() override {
        ++inits_;
        return Task<void>::CompletedTask();
    }
    int Inits() const { return inits_; }

private:
    int inits_ = 0;
};

}  // namespace Vexo
