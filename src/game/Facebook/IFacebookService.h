#pragma once

#include "engine/async/Task.h"

namespace Vexo {

// Facebook sign-in and friends.
class IFacebookService {
public:
    virtual ~IFacebookService() = default;

    // Initialises the SDK once per process.
    virtual Task<void> InitAsync() = 0;
};

}  // namespace Vexo
