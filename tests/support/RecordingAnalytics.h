/*
 * Stands in for the analytics service in tests, storing events in the order sent and counting
 * initialisations.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/Framework/Analytics/IAnalyticsSystem.h"

namespace Vexo::Testing {

// An analytics service that keeps what it was sent.
class RecordingAnalytics final : public IAnalyticsSystem {
public:
    struct Sent {
        std::string name;
        std::optional<Engine::EventParameters> parameters;
    };

    // The parameters are copied with their optional, so an event sent without any stays distinct
    // from one sent with an empty set.
    void SendEvent(const std::string& name, const std::optional<Engine::EventParameters>& data) override {
        events.push_back(Sent{name, data});
    }
    Task<void> InitAsync() override {
        ++inits;
        return Task<void>::CompletedTask();
    }

    std::vector<Sent> events;
    int inits = 0;
};

}  // namespace Vexo::Testing
