#pragma once

#include <string>

#include "game/AppleSignIn/IAppleSignInService.h"

namespace Vexo::Testing {

// An Apple sign-in whose platform support and signed-in state the test sets; its operations
// end at once and change nothing.
class SwitchableAppleSignIn final : public IAppleSignInService {
public:
    bool supported = true;
    bool loggedIn = false;

    bool IsPlatformSupported() const override { return supported; }
    bool IsLoggedIn() const override { return loggedIn; }
    std::string AccessTokenString() const override { return loggedIn ? "apple-user" : ""; }
    bool CanRefreshTokenBeRevoked() const override { return false; }
    Task<void> InitAsync() override { return Task<void>::CompletedTask(); }
    Task<void> LoginAsync() override { return Task<void>::CompletedTask(); }
    Task<bool> RevokeRefreshTokenAsync() override { return Task<bool>::FromResult(false); }
    Task<void> FakeLogout() override { return Task<void>::CompletedTask(); }
    std::string TakeAuthorizationCode() override { return {}; }
    void OnCodeAccepted() override {}
};

}  // namespace Vexo::Testing
