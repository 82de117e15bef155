#pragma once

#include "game/AppleSignIn/IAppleSignInService.h"

namespace Vexo {

// Stand-in: the desktop has no Sign in with Apple, so the start-up completes at once and the
// player is never signed in.
class AppleSignInService final : public IAppleSignInService {
public:
    Task<void> InitAsync() override { return Task<void>::CompletedTask(); }
    bool IsLoggedIn() const override { return false; }
};

}  // namespace Vexo
