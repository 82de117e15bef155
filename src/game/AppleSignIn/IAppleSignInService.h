#pragma once

#include "engine/async/Task.h"

namespace Vexo {

// Sign in with Apple.
class IAppleSignInService {
public:
    virtual ~IAppleSignInService() = default;

    // Sets up the sign-in where the platform has it; completes at once elsewhere.
    virtual Task<void> InitAsync() = 0;
    // Whether a player is signed in with Apple.
    virtual bool IsLoggedIn() const = 0;
};

}  // namespace Vexo
