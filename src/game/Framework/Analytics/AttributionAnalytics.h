#pragma once

#include <memory>

#include "game/Framework/Analytics/IAnalyticsSystem.h"

namespace Vexo {

// The analytics service on the install-attribution SDK registered under IAttributionSdk.
// Events go to the SDK as they come, also before InitAsync has run, and each is logged as
// "[Analytics] SendEvent: name : {json}" (null for an event without parameters).
class AttributionAnalytics final : public IAnalyticsSystem {
public:
    AttributionAnalytics();
    explicit AttributionAnalytics(std::shared_ptr<Engine::IAttributionSdk> sdk);

    void SendEvent(const std::string& eventName,
                   const std::optional<Engine::EventParameters>& eventData) override;
    // Starts the SDK.
    Task<void> InitAsync() override;
    int Inits() const { return inits_; }

private:
    std::shared_ptr<Engine::IAttributionSdk> sdk_;
    int inits_ = 0;
};

}  // namespace Vexo
