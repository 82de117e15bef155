#pragma once

#include "engine/async/Task.h"

namespace Vexo {

// Install attribution and analytics events.
class IAnalyticsSystem {
public:
    virtual ~IAnalyticsSystem() = default;

    virtual Task<void> InitAsync() = 0;
};

}  // namespace Vexo
