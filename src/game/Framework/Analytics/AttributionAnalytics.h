#pragma once

#include <string>
#include <vector>

#include "game/Framework/Analytics/IAnalyticsSystem.h"

namespace Vexo {

// Stand-in: the desktop has no attribution SDK. Its start-up completes at once and every
// event is kept in order instead of being sent.
class AttributionAnalytics final : public IAnalyticsSystem {
public:
    struct SentEvent {
        std::string Name;
        Parameters Params;
    };

    Task<void> InitAsync() override {
        ++inits_;
        return Task<void>::CompletedTask();
    }
    void SendEvent(const std::string& name, Parameters parameters) override {
        events_.push_back({name, std::move(parameters)});
    }

    int Inits() const { return inits_; }
    const std::vector<SentEvent>& Events() const { return events_; }

private:
    int inits_ = 0;
    std::vector<SentEvent> events_;
};

}  // namespace Vexo
