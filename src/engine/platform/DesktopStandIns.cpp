/*
 * Imitates phone SDKs by answering from configuration. Calls that take a callback mostly go
 * through Post, which waits out the configured delay and then runs a lambda on the main loop. That
 * lambda changes the object's state and calls the caller's callback, so state such as the
 * logged-in flag moves only when the answer arrives, not when the call is made. Post gets each
 * object's alive token, which lets the lambdas hold a plain `this`. The attribution part works
 * differently: it acts at once, keeping events in memory and appending them to a file.
 */
#include "engine/platform/DesktopStandIns.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/async/Scheduler.h"
#include "engine/log/Log.h"
#include "engine/platform/Paths.h"

namespace Vexo::Engine {

namespace {

// Runs `answer` on the main loop once `seconds` of real time have passed, as an SDK's
// callback arrives; never within the call that asked.
// An answer whose stand-in has gone by then is dropped.
Task<void> AnswerAfter(double seconds, std::weak_ptr<const int> alive, std::function<void()> answer) {
    // The parameters are taken by value because the coroutine outlives the call that started it;
    // references would dangle once that caller returned.
    auto wait = Async::DelayRealtime(seconds);
    co_await wait;
    if (!alive.expired()) answer();
}

// The token becomes a weak pointer on its way into the coroutine. A strong copy held during the
// wait would keep it from ever expiring, and the answer would then run on a destroyed object.
void Post(double seconds, const std::shared_ptr<const int>& alive, std::function<void()> answer) {
    Async::Forget(AnswerAfter(seconds, alive, std::move(answer)), "PlatformStandIn");
}

// The match is exact and case-sensitive. Any other word gives nullopt, which GetCredentialState
// turns into its error callback.
std::optional<CredentialState> ParseState(const std::string& word) {
    if (word == "Revoked") return CredentialState::Revoked;
    if (word == "Authorized") return CredentialState::Authorized;
    if (word == "NotFound") return CredentialState::NotFound;
    if (word == "Transferred") return CredentialState::Transferred;
    return std::nullopt;
}

}  // namespace

DesktopSocialNetworkSdk::DesktopSocialNetworkSdk(PlatformStandInsConfig::Social config)
    : config_(std::move(config)) {}

void DesktopSocialNetworkSdk::Init(const std::string&, std::function<void()> done) {
    ++inits_;
    // The outcome is copied now, so a change made through Config() during the delay affects later
    // calls and not this one. With None the callback is never called.
    const StandInOutcome outcome = config_.initOutcome;
    if (outcome == StandInOutcome::None) return;
    Post(config_.delaySeconds, alive_, [this, outcome, done = std::move(done)] {
        // `done` carries no result and runs after a failure too, so the caller has to ask
        // IsInitialized. The flag is set first so that it is already right inside the callback.
        initialized_ = outcome == StandInOutcome::Success;
        if (done) done();
    });
}

void DesktopSocialNetworkSdk::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                       std::function<void(SocialLoginResult)> done) {
    ++loginDialogs_;
    permissions_ = permissions;
    const StandInOutcome outcome = config_.loginOutcome;
    if (outcome == StandInOutcome::None) return;
    // Only success touches the logged-in flag: a cancelled or failed dialog leaves a player who
    // was already logged in as he was. The flag changes before `done` runs, so AccessToken already
    // returns the token there.
    Post(config_.delaySeconds, alive_, [this, outcome, done = std::move(done)] {
        SocialLoginResult result;
        if (outcome == StandInOutcome::Success) loggedIn_ = true;
        if (outcome == StandInOutcome::Cancel) result.cancelled = true;
        if (outcome == StandInOutcome::Error) result.error = "The desktop social network refused the log-in.";
        if (done) done(result);
    });
}

void DesktopSocialNetworkSdk::LogOut() {
    loggedIn_ = false;
}

void DesktopSocialNetworkSdk::GraphRequest(const std::string& path,
                                           std::function<void(SocialGraphResult)> done) {
    graphPaths_.push_back(path);
    Post(config_.delaySeconds, alive_, [this, path, done = std::move(done)] {
        SocialGraphResult result;
        // The node is the part before the first slash: "me/picture" gives "me". Without a slash
        // find returns npos and substr keeps the whole path.
        const auto slash = path.find('/');
        const std::string node = path.substr(0, slash);
        std::string name;
        if (node == "me" || node == config_.userId) name = config_.name;
        // Runs after the player's own check, so a friend with the same id replaces the name, and
        // the last of several equal ids wins.
        for (const auto& f : config_.friends)
            if (f.id == node) name = f.name;
        // An empty name stands for "not found", except that "me" is accepted even when the
        // configured name is empty.
        if (name.empty() && node != "me") {
            result.error = "Unknown user";
        } else if (path.find("/picture") != std::string::npos) {
            // Every known node gets the same configured portrait, as a local file path under the
            // assets folder.
            result.pictureFile = (Paths::AssetsPath() / config_.portrait).string();
            result.raw = "{}";
        } else {
            // "me" is replaced by the configured id, so the caller gets an id it can compare. The
            // next line reads the id back from index 0, so "id" must stay the first field.
            result.fields = {{"id", node == "me" ? config_.userId : node}, {"name", name}};
            result.raw = nlohmann::json{{"id", result.fields[0].second}, {"name", name}}.dump();
        }
        if (done) done(std::move(result));
    });
}

void DesktopSocialNetworkSdk::AppRequest(const std::string&, const std::string&,
                                         std::function<void(SocialAppRequestResult)> done) {
    const StandInOutcome outcome = config_.inviteOutcome;
    if (outcome == StandInOutcome::None) return;
    Post(config_.delaySeconds, alive_, [this, outcome, done = std::move(done)] {
        SocialAppRequestResult result;
        if (outcome == StandInOutcome::Success) {
            result.requestId = "1";
            // The request counts as sent to every configured friend. The list is read when the
            // answer runs, unlike the outcome, which was fixed at the call.
            for (const auto& f : config_.friends) result.recipients.push_back(f.id);
            result.didComplete = true;
            result.raw = R"({"did_complete":true})";
        }
        if (outcome == StandInOutcome::Cancel) result.cancelled = true;
        if (outcome == StandInOutcome::Error)
            result.error = "The desktop social network refused the request.";
        if (done) done(std::move(result));
    });
}

void DesktopSocialNetworkSdk::ShareLink(const std::string&, const std::string&, const std::string&,
                                        const std::string&, std::function<void(SocialShareResult)> done) {
    Post(config_.delaySeconds, alive_, [done = std::move(done)] {
        // The result is filled by position, so its members' order matters here and in GetAppLink.
        if (done) done(SocialShareResult{"Sharing is not offered on the desktop.", {}, {}});
    });
}

void DesktopSocialNetworkSdk::GetAppLink(std::function<void(SocialAppLinkResult)> done) {
    Post(config_.delaySeconds, alive_, [done = std::move(done)] {
        if (done) done(SocialAppLinkResult{{}, {}, "No app link on the desktop.", {}});
    });
}

DesktopPlatformSignIn::DesktopPlatformSignIn(PlatformStandInsConfig::PlatformSignIn config)
    : config_(std::move(config)) {}

void DesktopPlatformSignIn::SetCredentialsRevokedCallback(std::function<void(std::string)> callback) {
    revoked_ = std::move(callback);
}

void DesktopPlatformSignIn::Revoke(const std::string& message) {
    // The callback is looked up after the delay: one registered or replaced in the meantime is the
    // one that gets the message.
    Post(config_.delaySeconds, alive_, [this, message] {
        if (revoked_) revoked_(message);
    });
}

void DesktopPlatformSignIn::GetCredentialState(const std::string& userId,
                                               std::function<void(CredentialState)> success,
                                               std::function<void(PlatformSignInError)> error) {
    ++stateQueries_;
    // Any user id but the configured one is NotFound, whatever state is configured. For the
    // configured user an unreadable word leaves `state` empty.
    const auto state = userId == config_.userId ? ParseState(config_.credentialState)
                                                : std::optional<CredentialState>(CredentialState::NotFound);
    // The word "none" means that neither callback is ever called, for other user ids as well; the
    // query has been counted by then.
    if (config_.credentialState == "none") return;
    Post(config_.delaySeconds, alive_, [state, success = std::move(success), error = std::move(error)] {
        if (state) {
            if (success) success(*state);
        } else if (error) {
            error(PlatformSignInError{"Unknown", "The desktop sign-in has no such credential state."});
        }
    });
}

// Shared by both log-ins. At most one of the two callbacks runs, and either may be empty. `full`
// decides whether the credential carries the authorization code and identity token besides the
// user id.
void DesktopPlatformSignIn::Answer(StandInOutcome outcome, std::function<void(PlatformCredential)> success,
                                   std::function<void(PlatformSignInError)> error, bool full) {
    if (outcome == StandInOutcome::None) return;
    Post(config_.delaySeconds, alive_,
         [this, outcome, full, success = std::move(success), error = std::move(error)] {
             if (outcome == StandInOutcome::Success) {
                 PlatformCredential credential{config_.userId, full, {}, {}};
                 if (full) {
                     credential.authorizationCode = config_.authorizationCode;
                     credential.identityToken = config_.identityToken;
                 }
                 if (success) success(std::move(credential));
                 // Returns even when `success` is empty, so a successful outcome never reaches the
                 // error callback.
                 return;
             }
             if (!error) return;
             if (outcome == StandInOutcome::Cancel)
                 error(PlatformSignInError{"Canceled", "The player closed the sign-in."});
             else
                 error(PlatformSignInError{"Failed", "The desktop sign-in failed."});
         });
}

void DesktopPlatformSignIn::QuickLogin(std::function<void(PlatformCredential)> success,
                                       std::function<void(PlatformSignInError)> error) {
    Answer(config_.quickLoginOutcome, std::move(success), std::move(error), true);
}

void DesktopPlatformSignIn::Login(std::function<void(PlatformCredential)> success,
                                  std::function<void(PlatformSignInError)> error) {
    ++logins_;
    Answer(config_.loginOutcome, std::move(success), std::move(error), true);
}

DesktopAttributionSdk::DesktopAttributionSdk()
    : DesktopAttributionSdk(Paths::PersistentDataPath() / "AttributionEvents.jsonl") {}

DesktopAttributionSdk::DesktopAttributionSdk(std::filesystem::path file) : file_(std::move(file)) {}

void DesktopAttributionSdk::Init(const std::string&, const std::string&, IAttributionReceiver* receiver) {
    ++inits_;
    receiver_ = receiver;
}

void DesktopAttributionSdk::SendEvent(const std::string& name,
                                      const std::optional<EventParameters>& parameters) {
    // Kept in memory before the file is touched, so Events() is complete even when the disk write
    // fails.
    events_.push_back(Event{name, parameters});
    // The ordered JSON type keeps insertion order, so "event" leads each line. An event "start"
    // without parameters becomes {"event":"start","parameters":null}, while an empty parameter set
    // is written as {}.
    nlohmann::ordered_json line{{"event", name}};
    if (parameters) {
        nlohmann::ordered_json map = nlohmann::ordered_json::object();
        for (const auto& [key, value] : *parameters) map[key] = value;
        line["parameters"] = std::move(map);
    } else {
        line["parameters"] = nullptr;
    }
    // A failure to make the folder shows up as a file that does not open, and the line is then
    // skipped without an exception. Append mode keeps the lines of earlier runs.
    std::error_code ignored;
    std::filesystem::create_directories(file_.parent_path(), ignored);
    std::ofstream out(file_, std::ios::app | std::ios::binary);
    if (out) out << line.dump() << '\n';
}

void DesktopAttributionSdk::Log(const std::string& tag, const std::string& text) {
    Engine::Log::Write(LogLevel::Info, fmt::format("[{}] {}", tag, text));
}

DesktopPushSdk::DesktopPushSdk(PlatformStandInsConfig::Push config) : config_(std::move(config)) {}

void DesktopPushSdk::Init(PushInitOptions options) {
    ++calls_;
    options_ = std::move(options);
}

void DesktopPushSdk::SetInFocusDisplay(PushInFocusDisplay mode) {
    ++calls_;
    inFocus_ = mode;
}

void DesktopPushSdk::PromptForPermission(std::function<void(bool)> answer) {
    ++calls_;
    // Copied at the call, so the answer needs nothing from the object.
    const bool permission = config_.permission;
    Post(config_.delaySeconds, alive_, [permission, answer = std::move(answer)] {
        if (answer) answer(permission);
    });
}

DesktopTrackingConsent::DesktopTrackingConsent(PlatformStandInsConfig::Tracking config)
    : config_(std::move(config)) {}

void DesktopTrackingConsent::RequestAuthorization(std::function<void(bool)> answer) {
    ++requests_;
    const bool allowed = config_.answer;
    Post(config_.delaySeconds, alive_, [allowed, answer = std::move(answer)] {
        if (answer) answer(allowed);
    });
}

}  // namespace Vexo::Engine
