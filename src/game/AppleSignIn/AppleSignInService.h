#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/AppleSignIn/IAppleSignInService.h"

namespace Vexo {

namespace Engine {
class IPlatformSignIn;
class ISecureStore;
struct PlatformCredential;
}  // namespace Engine

// Sign in with Apple on the platform's sign-in. The Apple user id is the proof the backend
// log-in sends; a fresh sign-in's authorisation code goes once to the backend, which exchanges
// and later revokes the refresh token with its own key: the client never calls Apple.
//
// Stored in the secure store: "AppleUserId", the user id; "AppleUserId_RefToken", a marker that
// the backend holds a refresh token for that user. Installations that kept the three entries
// ("AppleUserId", "AppleUserId_Secret", "AppleUserId_RefToken") in the preferences, in clear,
// have them moved into the secure store at the first start.
//
// Every wait has an end: a restore that gets no answer in RestoreTimeoutSeconds leaves the
// player signed out for this launch (the start-up goes on); a sign-in without an answer in
// LoginTimeoutSeconds is a failure.
class AppleSignInService final : public IAppleSignInService {
public:
    static constexpr double RestoreTimeoutSeconds = 10.0;
    static constexpr double LoginTimeoutSeconds = 120.0;
    static constexpr const char* UserIdKey = "AppleUserId";
    static constexpr const char* SecretKey = "AppleUserId_Secret";
    static constexpr const char* RefreshTokenKey = "AppleUserId_RefToken";
    static constexpr std::string_view RevokeEndpoint = "api/profile/apple-revoke";

    // The backend's word that it holds a refresh token; what the backend holds never reaches
    // the device.
    struct Credentials {
        std::string ClientSecret;
        std::string RefreshToken;
        bool CanBeRevoked() const { return !RefreshToken.empty(); }
    };

    // Takes the platform's sign-in and the secure store from the service locator.
    AppleSignInService();
    AppleSignInService(std::shared_ptr<Engine::IPlatformSignIn> platform,
                       std::shared_ptr<Engine::ISecureStore> store);
    ~AppleSignInService() override;
    AppleSignInService(const AppleSignInService&) = delete;
    AppleSignInService& operator=(const AppleSignInService&) = delete;

    bool IsPlatformSupported() const override;
    bool IsLoggedIn() const override { return state_->loggedIn; }
    std::string AccessTokenString() const override { return state_->userId; }
    bool CanRefreshTokenBeRevoked() const override { return state_->creds.CanBeRevoked(); }
    Task<void> InitAsync() override;
    Task<void> LoginAsync() override;
    Task<bool> RevokeRefreshTokenAsync() override;
    Task<void> FakeLogout() override;
    std::string TakeAuthorizationCode() override;
    void OnCodeAccepted() override;

    // The old clear copies move into the secure store and leave the preferences.
    static void MoveFromPreferences(Engine::ISecureStore& store);

private:
    struct State {
        bool loggedIn = false;
        std::string userId;
        Credentials creds;
        std::string pendingCode;
        // The service's event while it lives: answers arriving after it are dropped.
        Engine::Event<>* changed = nullptr;
        void Raise() const {
            if (changed) changed->Raise();
        }
    };

    static Task<void> RestoreAsync(std::shared_ptr<State> state,
                                   std::shared_ptr<Engine::IPlatformSignIn> platform,
                                   std::shared_ptr<Engine::ISecureStore> store);
    static Task<void> RunLoginAsync(std::shared_ptr<State> state,
                                    std::shared_ptr<Engine::IPlatformSignIn> platform,
                                    std::shared_ptr<Engine::ISecureStore> store);
    static void TakeFreshCredential(State& state, Engine::ISecureStore& store,
                                    const Engine::PlatformCredential& credential);
    static void CredentialsRevoked(State& state, Engine::ISecureStore& store, const std::string& message);

    std::shared_ptr<Engine::IPlatformSignIn> platform_;
    std::shared_ptr<Engine::ISecureStore> store_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace Vexo
