#pragma once

#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/platform/IAttributionSdk.h"

namespace Vexo {

// Install attribution and analytics events. Every sender goes through AnalyticsEvents.
class IAnalyticsSystem {
public:
    virtual ~IAnalyticsSystem() = default;

    // Parameters keep their insertion order; an event without any has none at all.
    virtual void SendEvent(const std::string& eventName,
                           const std::optional<Engine::EventParameters>& eventData) = 0;
    virtual Task<void> InitAsync() = 0;
};

}  // namespace Vexo
