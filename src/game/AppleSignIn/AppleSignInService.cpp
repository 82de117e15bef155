/*
 * Runs Apple sign-in over platform callbacks and puts a time limit on each attempt. The callbacks
 * and the waiting coroutine share the state and a done flag: whoever finishes first sets it, and
 * later answers are dropped. The flag is a plain bool, so both sides have to run on one thread.
 * InitAsync moves old entries, registers for revocation and then restores; LoginAsync starts a
 * sign-in. A full credential leaves a one-time code, and OnCodeAccepted is to follow once the
 * backend has taken it.
 */
#include "game/AppleSignIn/AppleSignInService.h"

#include <fmt/format.h>

#include "engine/async/Scheduler.h"
#include "engine/async/Timeout.h"
#include "engine/platform/IPlatformSignIn.h"
#include "engine/platform/ISecureStore.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/Backend/Endpoints/Login/LoginData.h"
#include "game/Backend/Request.h"
#include "game/Debug.h"
#include "game/Framework/Analytics/AnalyticsEvents.h"
#include "game/Framework/Analytics/IAnalyticsSystem.h"
#include "game/Framework/Services.h"

namespace Vexo {

namespace {

constexpr std::string_view ClassName = "AppleSignInService";
// What stands for the refresh token on the device: the backend keeps the token itself.
constexpr std::string_view HeldByBackend = "held-by-backend";

// The predicate holds its own reference to the flag, which therefore lives as long as the wait. A
// false result means the time ran out.
Task<bool> WaitFor(std::shared_ptr<bool> done, double seconds) {
    return Async::WaitUntilFor([done] { return *done; }, seconds);
}

// Analytics must not spoil a sign-in that has already succeeded, so a standard exception here ends
// as a warning.
void SendConnectAccount() {
    try {
        AnalyticsEvents::SendConnectAccountEvent(*Services::GetService<IAnalyticsSystem>(), "Apple");
    } catch (const std::exception& error) {
        Debug::LogWarning(fmt::format("[{}] connect_account not sent: {}", ClassName, error.what()));
    }
}

}  // namespace

AppleSignInService::AppleSignInService()
    : AppleSignInService(Services::GetService<Engine::IPlatformSignIn>(),
                         Services::GetService<Engine::ISecureStore>()) {}

AppleSignInService::AppleSignInService(std::shared_ptr<Engine::IPlatformSignIn> platform,
                                       std::shared_ptr<Engine::ISecureStore> store)
    : platform_(std::move(platform)), store_(std::move(store)) {
    // The state points at this object's own event, which is why the destructor has to clear the
    // pointer.
    state_->changed = &OnLoginStatusChanged;
}

AppleSignInService::~AppleSignInService() {
    // Pending callbacks may still own the state. From here on they can change its values, but
    // Raise does nothing.
    state_->changed = nullptr;
}

bool AppleSignInService::IsPlatformSupported() const {
    return platform_ && platform_->IsSupported();
}

// Can be repeated: a key already moved is no longer in the preferences, and one whose store write
// failed keeps its clear copy for the next call.
void AppleSignInService::MoveFromPreferences(Engine::ISecureStore& store) {
    auto& prefs = Engine::Preferences::Store();
    bool moved = false;
    for (const char* key : {UserIdKey, SecretKey, RefreshTokenKey}) {
        if (!prefs.HasKey(key)) continue;
        // The clear copy goes only once the secure store holds the value.
        if (store.Set(key, prefs.GetString(key))) {
            prefs.DeleteKey(key);
            moved = true;
        }
    }
    if (moved) prefs.Flush();
}

Task<void> AppleSignInService::InitAsync() {
    // Without platform support nothing is moved or restored, and the player stays signed out.
    if (!IsPlatformSupported()) co_return;
    MoveFromPreferences(*store_);
    std::weak_ptr<State> weak = state_;
    std::shared_ptr<Engine::ISecureStore> store = store_;
    // The platform keeps this callback, so a strong reference would hold the state alive after the
    // service is gone. Once the state is gone, a revocation is ignored.
    platform_->SetCredentialsRevokedCallback([weak, store](std::string message) {
        if (auto state = weak.lock()) CredentialsRevoked(*state, *store, message);
    });
    // The attempt is a static coroutine that owns its pointers by value, so it does not depend on
    // this object while it waits.
    auto restore = RestoreAsync(state_, platform_, store_);
    co_await restore;
}

Task<void> AppleSignInService::RestoreAsync(std::shared_ptr<State> state,
                                            std::shared_ptr<Engine::IPlatformSignIn> platform,
                                            std::shared_ptr<Engine::ISecureStore> store) {
    auto done = std::make_shared<bool>(false);
    auto answered = std::make_shared<bool>(false);
    const auto storedId = store->Get(UserIdKey);
    // Assumed signed in until an answer says otherwise. The success paths below do not set the
    // flag again, so without this line a good restore would end signed out. IsLoggedIn is already
    // true while the answer is pending.
    state->loggedIn = true;
    if (storedId && !storedId->empty()) {
        const std::string userId = *storedId;
        platform->GetCredentialState(
            userId,
            [state, store, done, userId](Engine::CredentialState credential) {
                if (*done) return;
                switch (credential) {
                    case Engine::CredentialState::Revoked:
                    case Engine::CredentialState::NotFound:
                        state->loggedIn = false;
                        // With the id gone, the next start takes the quick log-in path below.
                        store->Delete(UserIdKey);
                        break;
                    case Engine::CredentialState::Authorized:
                        state->userId = userId;
                        // A missing entry reads as empty, and an empty refresh token makes
                        // CanRefreshTokenBeRevoked false.
                        state->creds.ClientSecret = store->Get(SecretKey).value_or("");
                        state->creds.RefreshToken = store->Get(RefreshTokenKey).value_or("");
                        break;
                    case Engine::CredentialState::Transferred:
                        // The account moved to another team's app: signed in with no user id
                        // would be no sign-in at all. The id stays for the platform to settle.
                        state->loggedIn = false;
                        Debug::LogWarning(fmt::format(
                            "[{}] The credential was transferred: signed out, the stored id is kept.",
                            ClassName));
                        break;
                }
                *done = true;
                state->Raise();
            },
            [state, done](Engine::PlatformSignInError error) {
                if (*done) return;
                Debug::LogWarning("Error while trying to get credential state " + error.code + " " +
                                  error.text);
                // The stored id stays, so the next start asks again.
                state->loggedIn = false;
                *done = true;
                state->Raise();
            });
    } else {
        platform->QuickLogin(
            [state, store, done](Engine::PlatformCredential credential) {
                if (*done) return;
                // A credential that is not full supplies just the user id for this session;
                // nothing is stored.
                if (credential.isFullCredential) TakeFreshCredential(*state, *store, credential);
                state->userId = credential.userId;
                *done = true;
                state->Raise();
            },
            [state, done](Engine::PlatformSignInError error) {
                if (*done) return;
                Debug::LogWarning("Quick Login Failed " + error.code + " " + error.text);
                state->loggedIn = false;
                *done = true;
                state->Raise();
            });
    }
    auto wait = WaitFor(done, RestoreTimeoutSeconds);
    const bool came = co_await wait;
    if (!came) {
        // The start-up waits on this restore: without an answer it goes on signed out.
        *done = true;
        // The flag set above shuts out a late answer: with the limit at 10 s, one arriving after
        // 12 s changes nothing.
        state->loggedIn = false;
        Debug::LogWarning(fmt::format("[{}] No answer to the restore in {} s: signed out for this launch.",
                                      ClassName, RestoreTimeoutSeconds));
        state->Raise();
    }
}

void AppleSignInService::TakeFreshCredential(State& state, Engine::ISecureStore& store,
                                             const Engine::PlatformCredential& credential) {
    // Store and memory are reset together, so the token counts as not revocable until
    // OnCodeAccepted. The code is kept in memory only and is lost if the game closes before it is
    // sent.
    store.Set(UserIdKey, credential.userId);
    // A new sign-in: what the backend held for an earlier one no longer counts.
    store.Delete(RefreshTokenKey);
    state.creds = Credentials{};
    state.pendingCode = credential.authorizationCode;
}

Task<void> AppleSignInService::LoginAsync() {
    auto login = RunLoginAsync(state_, platform_, store_);
    co_await login;
}

Task<void> AppleSignInService::RunLoginAsync(std::shared_ptr<State> state,
                                             std::shared_ptr<Engine::IPlatformSignIn> platform,
                                             std::shared_ptr<Engine::ISecureStore> store) {
    // An unsupported platform ends the call with no state change and no event.
    if (!platform || !platform->IsSupported()) co_return;
    auto done = std::make_shared<bool>(false);
    platform->Login(
        [state, store, done](Engine::PlatformCredential credential) {
            if (*done) return;
            // A credential that is not full brings no new code, and the stored marker is left
            // alone.
            if (credential.isFullCredential) TakeFreshCredential(*state, *store, credential);
            state->loggedIn = true;
            state->userId = credential.userId;
            *done = true;
            state->Raise();
            // Sent for a successful LoginAsync alone; a restore does not report a connected
            // account.
            SendConnectAccount();
        },
        [state, done](Engine::PlatformSignInError error) {
            if (*done) return;
            Debug::LogWarning("Sign in with Apple failed " + error.code + " " + error.text);
            // A failed attempt also signs out a player who was signed in before it; the stored
            // entries are not touched.
            state->loggedIn = false;
            *done = true;
            state->Raise();
        });
    auto wait = WaitFor(done, LoginTimeoutSeconds);
    const bool came = co_await wait;
    if (!came) {
        *done = true;
        Debug::LogWarning(
            fmt::format("Sign in with Apple failed Timeout no answer in {} s", LoginTimeoutSeconds));
        state->loggedIn = false;
        state->Raise();
    }
}

std::string AppleSignInService::TakeAuthorizationCode() {
    // Hands the code out once; a second call gets an empty string until another full credential
    // arrives.
    return std::exchange(state_->pendingCode, std::string());
}

void AppleSignInService::OnCodeAccepted() {
    // Set in memory for this session and in the store for the next restore. Only its being
    // non-empty matters to CanBeRevoked; the text is not a token and cannot be used as one.
    state_->creds.RefreshToken = std::string(HeldByBackend);
    store_->Set(RefreshTokenKey, HeldByBackend);
}

// Reports the backend's answer and changes nothing locally, whether it succeeds or fails. Signing
// out on the device is a separate step for the caller.
Task<bool> AppleSignInService::RevokeRefreshTokenAsync() {
    // The backend revokes with its own key the refresh token it obtained for this player.
    auto post = Request::SendPostAsync<AppleRevokeResultData>(std::string(RevokeEndpoint), std::string("{}"));
    const RequestResult<AppleRevokeResultData> result = co_await post;
    if (!result.IsSuccess()) {
        Debug::LogError(fmt::format("[Request] Failed url={} code={} error={}", RevokeEndpoint,
                                    result.StatusCode, result.Error));
    }
    co_return result.IsSuccess();
}

// Shared by the platform's revocation callback and FakeLogout. Listeners run before the entries
// are deleted, so during the event the store still holds them.
void AppleSignInService::CredentialsRevoked(State& state, Engine::ISecureStore& store,
                                            const std::string& message) {
    if (!message.empty()) Debug::Log("Received revoked callback " + message);
    state.loggedIn = false;
    state.Raise();
    for (const char* key : {UserIdKey, SecretKey, RefreshTokenKey}) store.Delete(key);
}

Task<void> AppleSignInService::FakeLogout() {
    // The empty message skips the log line for a received callback. The work is finished before
    // the returned task is awaited.
    CredentialsRevoked(*state_, *store_, {});
    return Task<void>::CompletedTask();
}

}  // namespace Vexo
