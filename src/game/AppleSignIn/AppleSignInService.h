#pragma once

#include "game/AppleSignIn/IAppleSignInService.h"

namespace Vexo {

// The desktop has no Sign in with Apple, so the start-up completes at once. The sign-in flow
// itself is built by a later issue.
class AppleSignInService final : public IAppleSignInService {
public:
    Task<void> InitAsync() override { return Task<void>::CompletedTask(); }
};

}  // namespace Vexo
