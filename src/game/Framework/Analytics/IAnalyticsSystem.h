#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/async/Task.h"

namespace Vexo {

// Install attribution and analytics events.
class IAnalyticsSystem {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    virtual ~IAnalyticsSystem() = default;

    virtual Task<void> InitAsync() = 0;
    // Sends one event with its parameters in the given order; not awaited.
    virtual void SendEvent(const std::string& name, Parameters parameters) = 0;
};

}  // namespace Vexo
