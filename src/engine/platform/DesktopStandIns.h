#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/IAttributionSdk.h"
#include "engine/platform/IPlatformSignIn.h"
#include "engine/platform/IPushSdk.h"
#include "engine/platform/ISocialNetworkSdk.h"
#include "engine/platform/ITrackingConsent.h"
#include "engine/platform/PlatformStandInsConfig.h"

// The desktop has none of the phone platforms' SDKs. Each stand-in here keeps its SDK's
// contract: answers arrive on the main loop after the configured delay, as success, cancel,
// error or never, as PlatformStandInsConfig says. Each counts the calls made on it.

namespace Vexo::Engine {

// Stand-in: a social network whose one account is the configured identity; the access token
// it issues is the configured one, which the contract server knows.
class DesktopSocialNetworkSdk final : public ISocialNetworkSdk {
public:
    explicit DesktopSocialNetworkSdk(PlatformStandInsConfig::Social config);

    void Init(const std::string& appId, std::function<void()> done) override;
    bool IsInitialized() const override { return initialized_; }
    bool IsLoggedIn() const override { return loggedIn_; }
    std::string AccessToken() const override { return loggedIn_ ? config_.accessToken : std::string(); }
    void ActivateApp() override { ++activations_; }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(SocialLoginResult)> done) override;
    void LogOut() override;
    void GraphRequest(const std::string& path, std::function<void(SocialGraphResult)> done) override;
    void AppRequest(const std::string& message, const std::string& title,
                    std::function<void(SocialAppRequestResult)> done) override;
    void ShareLink(const std::string& link, const std::string& title, const std::string& description,
                   const std::string& picture, std::function<void(SocialShareResult)> done) override;
    void GetAppLink(std::function<void(SocialAppLinkResult)> done) override;

    PlatformStandInsConfig::Social& Config() { return config_; }
    // Starts as a player signed in on an earlier run.
    void SetLoggedIn(bool loggedIn) { loggedIn_ = loggedIn; }
    int Inits() const { return inits_; }
    int LoginDialogs() const { return loginDialogs_; }
    const std::vector<std::string>& GraphPaths() const { return graphPaths_; }
    const std::vector<std::string>& LastPermissions() const { return permissions_; }

private:
    PlatformStandInsConfig::Social config_;
    bool initialized_ = false;
    bool loggedIn_ = false;
    int inits_ = 0;
    int activations_ = 0;
    int loginDialogs_ = 0;
    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
    std::vector<std::string> graphPaths_;
    std::vector<std::string> permissions_;
};

// Stand-in: the platform's sign-in with the configured user, code and identity token.
class DesktopPlatformSignIn final : public IPlatformSignIn {
public:
    explicit DesktopPlatformSignIn(PlatformStandInsConfig::PlatformSignIn config);

    bool IsSupported() const override { return config_.supported; }
    void SetCredentialsRevokedCallback(std::function<void(std::string)> callback) override;
    void GetCredentialState(const std::string& userId, std::function<void(CredentialState)> success,
                            std::function<void(PlatformSignInError)> error) override;
    void QuickLogin(std::function<void(PlatformCredential)> success,
                    std::function<void(PlatformSignInError)> error) override;
    void Login(std::function<void(PlatformCredential)> success,
               std::function<void(PlatformSignInError)> error) override;

    PlatformStandInsConfig::PlatformSignIn& Config() { return config_; }
    // What the platform does when the player withdraws the app's access.
    void Revoke(const std::string& message);
    int StateQueries() const { return stateQueries_; }
    int Logins() const { return logins_; }

private:
    void Answer(StandInOutcome outcome, std::function<void(PlatformCredential)> success,
                std::function<void(PlatformSignInError)> error, bool full);

    PlatformStandInsConfig::PlatformSignIn config_;
    std::function<void(std::string)> revoked_;
    int stateQueries_ = 0;
    int logins_ = 0;
    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

// Stand-in: keeps every event in memory and appends it as one JSON line to a file, so that a
// developer can see what the game reported; nothing leaves the machine.
class DesktopAttributionSdk final : public IAttributionSdk {
public:
    struct Event {
        std::string name;
        std::optional<EventParameters> parameters;
    };

    // "AttributionEvents.jsonl" under the persistent-data folder.
    DesktopAttributionSdk();
    explicit DesktopAttributionSdk(std::filesystem::path file);

    void Init(const std::string& devKey, const std::string& appId, IAttributionReceiver* receiver) override;
    void Start() override { ++starts_; }
    void SendEvent(const std::string& name, const std::optional<EventParameters>& parameters) override;
    void Log(const std::string& tag, const std::string& text) override;

    const std::vector<Event>& Events() const { return events_; }
    int Inits() const { return inits_; }
    int Starts() const { return starts_; }
    const std::filesystem::path& File() const { return file_; }

private:
    std::filesystem::path file_;
    std::vector<Event> events_;
    IAttributionReceiver* receiver_ = nullptr;
    int inits_ = 0;
    int starts_ = 0;
};

// Stand-in: registers nothing anywhere; the permission prompt answers as configured.
class DesktopPushSdk final : public IPushSdk {
public:
    explicit DesktopPushSdk(PlatformStandInsConfig::Push config);

    void Init(PushInitOptions options) override;
    void SetInFocusDisplay(PushInFocusDisplay mode) override;
    void PromptForPermission(std::function<void(bool)> answer) override;

    // Every call made on the SDK, in order.
    int Calls() const { return calls_; }
    const PushInitOptions& Options() const { return options_; }
    PushInFocusDisplay InFocusDisplay() const { return inFocus_; }

private:
    PlatformStandInsConfig::Push config_;
    PushInitOptions options_;
    PushInFocusDisplay inFocus_ = PushInFocusDisplay::InAppAlert;
    int calls_ = 0;
    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

// Stand-in: a tracking prompt only where configured; it answers as configured.
class DesktopTrackingConsent final : public ITrackingConsent {
public:
    explicit DesktopTrackingConsent(PlatformStandInsConfig::Tracking config);

    bool HasPrompt() const override { return config_.hasPrompt; }
    void RequestAuthorization(std::function<void(bool)> answer) override;

    int Requests() const { return requests_; }

private:
    PlatformStandInsConfig::Tracking config_;
    int requests_ = 0;
    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

}  // namespace Vexo::Engine
