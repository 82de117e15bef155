#pragma once

#include <functional>
#include <string>

namespace Vexo::Engine {

enum class CredentialState { Revoked, Authorized, NotFound, Transferred };

struct PlatformCredential {
    std::string userId;
    // Only a full sign-in credential carries the two below; a quick log-in may answer
    // with a credential that has neither.
    bool isFullCredential = false;
    std::string authorizationCode;
    std::string identityToken;
};

struct PlatformSignInError {
    // The error code's name ("Canceled", "Failed", "Unknown", ...).
    std::string code;
    std::string text;
};

// The platform's own sign-in. Callbacks run on the main loop once the answer is there; an
// operation the platform never answers never calls back.
class IPlatformSignIn {
public:
    virtual ~IPlatformSignIn() = default;

    virtual bool IsSupported() const = 0;
    // Receives the platform's message when it revokes the credential.
    virtual void SetCredentialsRevokedCallback(std::function<void(std::string)> callback) = 0;
    virtual void GetCredentialState(const std::string& userId, std::function<void(CredentialState)> success,
                                    std::function<void(PlatformSignInError)> error) = 0;
    virtual void QuickLogin(std::function<void(PlatformCredential)> success,
                            std::function<void(PlatformSignInError)> error) = 0;
    // The sign-in dialog, asking for neither name nor e-mail.
    virtual void Login(std::function<void(PlatformCredential)> success,
                       std::function<void(PlatformSignInError)> error) = 0;
};

}  // namespace Vexo::Engine
