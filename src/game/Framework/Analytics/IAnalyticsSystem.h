#pragma once

#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/platform/IAttributionSdk.h"

namespace Vexo {

// Install attribution and analytics events. Every sender goes through AnalyticsEvents.
class IAnalyticsSystem {
public:
    // Text parameters in the order the attribution service reads them.
    using Parameters = Engine::EventParameters;

    virtual ~IAnalyticsSystem() = default;

    // Sends one event; not awaited. An event without parameters has none at all (not an empty
    // list).
    virtual void SendEvent(const std::string& eventName, const std::optional<Parameters>& eventData) = 0;
    virtual Task<void> InitAsync() = 0;
};

}  // namespace Vexo
