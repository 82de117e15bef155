#pragma once

#include <memory>
#include <vector>

#include "game/Framework/Analytics/AttributionAnalyticsConfig.h"
#include "game/Framework/Analytics/AttributionRunner.h"
#include "game/Framework/Analytics/IAnalyticsSystem.h"

namespace Vexo {

// The analytics service on the install-attribution SDK registered under IAttributionSdk.
// Nothing reaches the SDK before the tracking-consent answer: events sent earlier wait in
// memory and go out once the SDK has started, or are dropped when the player refused
// tracking (the SDK then stays off for the launch). Each event is logged as
// "[Analytics] SendEvent: name : {json}" (null for an event without parameters).
class AttributionAnalytics final : public IAnalyticsSystem {
public:
    AttributionAnalytics();
    explicit AttributionAnalytics(std::shared_ptr<Engine::IAttributionSdk> sdk);

    void SendEvent(const std::string& eventName,
                   const std::optional<Engine::EventParameters>& eventData) override;
    // Loads the configuration, waits for the consent answer, then starts the SDK.
    Task<void> InitAsync() override;

    const AttributionAnalyticsConfig& Config() const { return config_; }
    bool IsStarted() const { return state_ == State::Started; }

private:
    enum class State { Waiting, Started, Off };
    struct Pending {
        std::string name;
        std::optional<Engine::EventParameters> parameters;
    };

    std::shared_ptr<Engine::IAttributionSdk> sdk_;
    AttributionAnalyticsConfig config_;
    std::unique_ptr<AttributionRunner> runner_;
    State state_ = State::Waiting;
    std::vector<Pending> pending_;
};

}  // namespace Vexo
