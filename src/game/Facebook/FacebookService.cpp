/*
 * Turns the social network SDK's callbacks into awaitable tasks. A request makes a shared slot,
 * gives the SDK a callback that fills it, and waits until the slot has a value or a time limit
 * passes; a timeout then becomes an empty answer such as null, no value or false. Login and logout
 * run the initialisation first, while the other requests leave that to the caller. Pictures stay
 * cached by user id until logout.
 */
#include "game/Facebook/FacebookService.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/async/Timeout.h"
#include "engine/resources/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Parse.h"
#include "game/Debug.h"
#include "game/Framework/Analytics/AnalyticsEvents.h"
#include "game/Framework/Analytics/IAnalyticsSystem.h"
#include "game/Framework/Configs/IConfigProvider.h"
#include "game/Framework/Localization/ILocalizationService.h"
#include "game/Framework/Services.h"
#include "game/Framework/Sound/ISoundSystem.h"

namespace Vexo {

namespace {

constexpr std::string_view ClassName = "FacebookService";

// No game sound plays while one of the network's dialogs is up.
class MuteWhile {
public:
    // Without a sound system the scope stays inactive and the dialog opens all the same.
    MuteWhile() {
        try {
            scope_ = Services::GetService<ISoundSystem>()->MuteScope();
            active_ = true;
        } catch (const ServiceNotFound&) {
        }
    }
    // Runs on each way out of the scope, also when an awaited call throws, so the mute cannot
    // outlast the dialog's code.
    ~MuteWhile() {
        if (active_) scope_.Dispose();
    }
    // A copy would release the same mute a second time.
    MuteWhile(const MuteWhile&) = delete;
    MuteWhile& operator=(const MuteWhile&) = delete;

private:
    DisposableAction scope_;
    bool active_ = false;
};

// Empty until the SDK answers. The callback and the waiting coroutine share ownership, so an
// answer that comes after the timeout still writes into live memory.
template <class T>
using Slot = std::shared_ptr<std::optional<T>>;

template <class T>
Slot<T> MakeSlot() {
    return std::make_shared<std::optional<T>>();
}

// Gives true once the slot is filled and false when the seconds run out first. The condition holds
// its own reference to the slot, so it stays valid for as long as the wait runs.
template <class T>
Task<bool> Arrival(Slot<T> slot, double seconds, CancellationToken token = {}) {
    return Engine::Async::WaitUntilFor([slot] { return slot->has_value(); }, seconds, std::move(token));
}

// An empty id stands for the signed-in user, whom the Graph API calls "me"; an id such as "123"
// passes unchanged.
std::string Me(std::string userId) {
    return userId.empty() ? std::string("me") : userId;
}

}  // namespace

// The four services must be registered before this object is made: they are looked up here once
// and kept.
FacebookService::FacebookService()
    : readPermissions_{"public_profile", "email", "user_friends"},
      sdk_(Services::GetService<Engine::ISocialNetworkSdk>()),
      localization_(Services::GetService<ILocalizationService>()),
      configProvider_(Services::GetService<IConfigProvider>()),
      analytics_(Services::GetService<IAnalyticsSystem>()) {}

Task<void> FacebookService::InitAsync() {
    // Only a successful start sets the flag, so after one, later calls neither start nor activate
    // the SDK again.
    if (isInitialized_) co_return;
    bool timedOut = false;
    try {
        // The task is named first and awaited on its own line, which keeps temporary arguments out
        // of the co_await expression.
        auto load = configProvider_->LoadConfigAsync<FacebookConfig>("FacebookConfig");
        const std::shared_ptr<FacebookConfig> config = co_await load;
        Debug::Log(fmt::format("[{}] Send Init => isInitialized={} isTimeout={}", ClassName,
                               Engine::BoolText(sdk_->IsInitialized()), Engine::BoolText(false)));
        // Shared with the callback, because the SDK may call it after the wait has given up and
        // this coroutine has ended.
        auto done = std::make_shared<bool>(false);
        sdk_->Init(config ? config->AppId() : std::string(), [done] { *done = true; });
        auto wait = Engine::Async::WaitUntilFor([done] { return *done; }, SdkTimeoutSeconds);
        // A timeout does not throw. The SDK's own state, read below, decides whether the start
        // counts, so a start whose callback is late can still be accepted.
        timedOut = !co_await wait;
        Debug::Log(fmt::format("[{}] Recieved Init => isInitialized={} isTimeout={}", ClassName,
                               Engine::BoolText(sdk_->IsInitialized()), Engine::BoolText(timedOut)));
        // A start that failed or timed out is tried again by the next call.
        isInitialized_ = sdk_->IsInitialized();
    } catch (const std::exception& error) {
        Debug::LogException(error);
        Debug::Log(fmt::format("[{}] Failed Init => isInitialized={} isTimeout={}", ClassName,
                               Engine::BoolText(sdk_->IsInitialized()), Engine::BoolText(timedOut)));
        // Login and logout await this method without a handler, so a failed start ends them too.
        throw;
    }
    sdk_->ActivateApp();
}

Task<void> FacebookService::LoginAsync() {
    auto init = InitAsync();
    co_await init;
    if (!sdk_->IsInitialized())
        Debug::Log(fmt::format("[{}] LoginAsync() => the SDK is not initialised", ClassName));
    // An existing session ends the call here, with no dialog, no analytics event and no status
    // change.
    if (sdk_->IsLoggedIn()) {
        Debug::Log(fmt::format("[{}] LoginAsync() => already logged in", ClassName));
        co_return;
    }
    auto result = MakeSlot<Engine::SocialLoginResult>();
    {
        // The mute covers this block only: it is released before the analytics event is sent and
        // the listeners run.
        MuteWhile mute;
        sdk_->LogInWithReadPermissions(
            readPermissions_, [result](Engine::SocialLoginResult answer) { *result = std::move(answer); });
        auto wait = Arrival(result, LoginTimeoutSeconds);
        if (!co_await wait) {
            // A dialog that never answers is taken as the player closing it.
            *result = Engine::SocialLoginResult{"Timeout", true};
        }
    }
    Debug::Log(fmt::format("[{}] LoginAsync() => isLoggedIn={} error={}", ClassName,
                           Engine::BoolText(sdk_->IsLoggedIn()), (*result)->error));
    AnalyticsEvents::SendConnectAccountEvent(*analytics_, "Facebook");
    // The event carries no outcome and also fires after a cancel or a timeout, so a listener has
    // to read the login state itself.
    OnLoginStatusChanged.Raise();
}

Task<void> FacebookService::LogoutAsync() {
    auto init = InitAsync();
    co_await init;
    // An SDK that did not start ends the call here, with the cache kept and no event raised.
    if (!sdk_->IsInitialized()) co_return;
    sdk_->LogOut();
    // The picture stored under "me" belongs to the user who is leaving; if kept, it would be shown
    // for the next one.
    cachedSprites_.clear();
    OnLoginStatusChanged.Raise();
}

Task<std::shared_ptr<Engine::Sprite>> FacebookService::GetPictureAsync(std::string userId,
                                                                       CancellationToken) {
    // The resolved id is the cache key, so an empty id and "me" share one entry.
    const std::string id = Me(std::move(userId));
    if (auto it = cachedSprites_.find(id); it != cachedSprites_.end()) co_return it->second;
    try {
        auto result = MakeSlot<Engine::SocialGraphResult>();
        sdk_->GraphRequest(id + "/picture?type=large",
                           [result](Engine::SocialGraphResult answer) { *result = std::move(answer); });
        // The caller's token is not observed: the answer still fills the cache.
        auto wait = Arrival(result, SdkTimeoutSeconds);
        const bool came = co_await wait;
        Debug::Log(fmt::format("[{}] {}() => isCanceled={} isTimeout={} error={} raw={}", ClassName,
                               "GetPictureAsync", Engine::BoolText(false), Engine::BoolText(!came),
                               came ? (*result)->error : std::string(),
                               came ? (*result)->raw : std::string()));
        // No answer, or one without a file, gives null and stores nothing, so the next call asks
        // again.
        if (!came || (*result)->pictureFile.empty()) co_return nullptr;
        auto texture = Engine::Texture2D::Load((*result)->pictureFile);
        if (!texture) co_return nullptr;
        auto sprite = Engine::Sprite::Create(texture);
        // The cache is checked only before the wait, so two overlapping requests for one id both
        // get here and the later sprite replaces the earlier one.
        cachedSprites_[id] = sprite;
        Debug::Log(fmt::format("[{}] {}() => sprite=[{}:{}:{}]", ClassName, "GetPictureAsync", id,
                               texture->Width(), texture->Height()));
        co_return cachedSprites_[id];
    } catch (const std::exception& error) {
        // Errors end as null, the same as a missing picture, so callers have one case to handle.
        Debug::LogException(error);
        co_return nullptr;
    }
}

Task<std::optional<std::string>> FacebookService::GetUserNameAsync(std::string userId,
                                                                   CancellationToken token) {
    try {
        auto result = MakeSlot<Engine::SocialGraphResult>();
        sdk_->GraphRequest(Me(std::move(userId)),
                           [result](Engine::SocialGraphResult answer) { *result = std::move(answer); });
        // Here the caller's token also ends the wait.
        auto limit = Arrival(result, SdkTimeoutSeconds, token);
        bool cancelled = false;
        bool came = false;
        // Caught here, a cancelled wait is logged as a cancel and not as a timeout, and it ends as
        // no value instead of reaching the outer handler as an error.
        try {
            came = co_await limit;
        } catch (const OperationCanceled&) {
            cancelled = true;
        }
        Debug::Log(fmt::format("[{}] {}() => isCanceled={} isTimeout={} error={} raw={}", ClassName,
                               "GetUserNameAsync", Engine::BoolText(cancelled),
                               Engine::BoolText(!came && !cancelled), came ? (*result)->error : std::string(),
                               came ? (*result)->raw : std::string()));
        if (!came) co_return std::nullopt;
        // The first field called "name" wins; an answer without one gives no value.
        for (const auto& [key, value] : (*result)->fields)
            if (key == "name") co_return value;
        co_return std::nullopt;
    } catch (const std::exception& error) {
        Debug::LogException(error);
        co_return std::nullopt;
    }
}

// The first sign that settles it decides. No answer, an error or a cancel means not sent; after
// that the SDK's completion flag, if present, outranks the request id. Without a flag, the id "42"
// counts as sent, while an empty id or "0" does not.
bool FacebookService::InviteSent(const std::optional<Engine::SocialAppRequestResult>& answer) {
    if (!answer) return false;
    if (!answer->error.empty()) return false;
    if (answer->cancelled) return false;
    if (answer->didComplete) return *answer->didComplete;
    return !answer->requestId.empty() && answer->requestId != "0";
}

Task<bool> FacebookService::InviteAsync(std::string title, std::string message) {
    // Held until the coroutine ends, so the mute spans the whole wait for the dialog.
    MuteWhile mute;
    // Each empty argument is replaced on its own, and before the analytics event, so the event
    // carries the title the dialog gets.
    if (title.empty()) title = localization_->GetText("FACEBOOK_DIALOG_MESSAGE_TITLE");
    if (message.empty()) message = localization_->GetText("FACEBOOK_DIALOG_MESSAGE_REPLAY_LEVEL");
    AnalyticsEvents::SendInviteEvent(*analytics_, title);
    auto result = MakeSlot<Engine::SocialAppRequestResult>();
    sdk_->AppRequest(message, title,
                     [result](Engine::SocialAppRequestResult answer) { *result = std::move(answer); });
    auto wait = Arrival(result, SdkTimeoutSeconds);
    const bool came = co_await wait;
    std::string to = "Empty";
    // Recipients "7" and "9" are logged as "7; 9"; without an answer or recipients the text stays
    // "Empty".
    if (came && !(*result)->recipients.empty()) {
        to.clear();
        for (const auto& id : (*result)->recipients) to += (to.empty() ? "" : "; ") + id;
    }
    Debug::Log(fmt::format("[{}] {}() => error={} isTimeout={} requestID={} to={} raw={}", ClassName,
                           "InviteAsync", came ? (*result)->error : std::string(), Engine::BoolText(!came),
                           came ? (*result)->requestId : std::string(), to,
                           came ? (*result)->raw : std::string()));
    // A timeout is passed on as no answer, which counts as not sent.
    co_return InviteSent(came ? *result : std::nullopt);
}

Task<void> FacebookService::ShareAsync(FacebookShareData data) {
    auto result = MakeSlot<Engine::SocialShareResult>();
    sdk_->ShareLink(data.Link, data.Title, data.Description, data.Picture,
                    [result](Engine::SocialShareResult answer) { *result = std::move(answer); });
    // Sent before the answer is awaited, so it counts share dialogs requested, not shares
    // completed.
    AnalyticsEvents::SendShareEvent(*analytics_, data.Title, "Facebook");
    auto wait = Arrival(result, SdkTimeoutSeconds);
    const bool came = co_await wait;
    // The outcome goes only to the log: the caller learns that the wait is over, not whether the
    // link was shared.
    Debug::Log(fmt::format("[{}] {}() => error={} isTimeout={} postId={} raw={}", ClassName, "ShareAsync",
                           came ? (*result)->error : std::string(), Engine::BoolText(!came),
                           came ? (*result)->postId : std::string(), came ? (*result)->raw : std::string()));
}

Task<std::optional<Engine::SocialAppLinkResult>> FacebookService::GetAppLinkAsync() {
    auto result = MakeSlot<Engine::SocialAppLinkResult>();
    sdk_->GetAppLink([result](Engine::SocialAppLinkResult answer) { *result = std::move(answer); });
    auto wait = Arrival(result, SdkTimeoutSeconds);
    const bool came = co_await wait;
    // Must come before the log line, which reads the slot without checking that it is filled.
    if (!came) co_return std::nullopt;
    Debug::Log(fmt::format("[{}] {}() => error={} isTimeout={} ref={} targetUrl={} raw={}", ClassName,
                           "GetAppLinkAsync", (*result)->error, Engine::BoolText(false), (*result)->ref,
                           (*result)->targetUrl, (*result)->raw));
    // An answer that carries an error is returned as well, so a present value alone does not mean
    // that a link was found.
    co_return *result;
}

Task<std::vector<FacebookFriend>> FacebookService::GetFriensAsync() {
    auto result = MakeSlot<Engine::SocialGraphResult>();
    sdk_->GraphRequest("/me/friends",
                       [result](Engine::SocialGraphResult answer) { *result = std::move(answer); });
    auto wait = Arrival(result, SdkTimeoutSeconds);
    const bool came = co_await wait;
    std::vector<FacebookFriend> friends;
    // The caller gets the same empty list for a timeout as for a player without friends.
    if (!came) co_return friends;
    // With exceptions turned off, malformed text parses to a discarded value, which is not an
    // object and so leaves the list empty.
    const auto json = nlohmann::json::parse((*result)->raw, nullptr, false);
    if (json.is_object() && json.contains("data") && json["data"].is_array()) {
        for (const auto& entry : json["data"]) {
            // Looking up a key with value() throws on anything but an object, so other entries are
            // skipped first.
            if (!entry.is_object()) continue;
            // A missing key becomes an empty string: an entry with only the id "5" is kept as a
            // friend without a name.
            friends.push_back(
                FacebookFriend{entry.value("name", std::string()), entry.value("id", std::string())});
        }
    }
    co_return friends;
}

}  // namespace Vexo
