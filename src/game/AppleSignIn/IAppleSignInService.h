#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/core/Event.h"

namespace Vexo {

// Sign in with Apple.
class IAppleSignInService {
public:
    virtual ~IAppleSignInService() = default;

    // Raised after every restore outcome, sign-in outcome and revocation.
    Engine::Event<> OnLoginStatusChanged;

    virtual bool IsPlatformSupported() const = 0;
    // Whether a player is signed in with Apple.
    virtual bool IsLoggedIn() const = 0;
    // The Apple user id of the signed-in player; empty when none.
    virtual std::string AccessTokenString() const = 0;
    // Whether the backend holds a refresh token for this user that it can revoke.
    virtual bool CanRefreshTokenBeRevoked() const = 0;
    // Sets up the sign-in where the platform has it and restores an earlier one; completes
    // at once elsewhere.
    virtual Task<void> InitAsync() = 0;
    virtual Task<void> LoginAsync() = 0;
    virtual Task<bool> RevokeRefreshTokenAsync() = 0;
    // Signs the player out on this device only.
    virtual Task<void> FakeLogout() = 0;
    // The authorisation code of a fresh sign-in, handed over once to the next backend log-in,
    // which exchanges it on the backend's side; empty when there is none to hand over.
    virtual std::string TakeAuthorizationCode() = 0;
    // The backend accepted the code for the signed-in user.
    virtual void OnCodeAccepted() = 0;
};

}  // namespace Vexo
