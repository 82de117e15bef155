#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/platform/ISocialNetworkSdk.h"
#include "game/Facebook/FacebookConfig.h"

namespace Vexo {

namespace Engine {
class Sprite;
}

// Facebook sign-in, pictures and names, and invites. The sign-in state itself is the SDK's
// (FacebookSdk): the service keeps neither a flag nor a token.
class IFacebookService {
public:
    virtual ~IFacebookService() = default;

    // Raised after each log-in attempt that opened the dialog and each log-out that reached
    // the SDK.
    Engine::Event<> OnLoginStatusChanged;

    // Initialises the SDK once per process; a failed or timed-out start is tried again.
    virtual Task<void> InitAsync() = 0;
    virtual Task<void> LoginAsync() = 0;
    virtual Task<void> LogoutAsync() = 0;
    // An empty user id is the signed-in player ("me").
    virtual Task<std::shared_ptr<Engine::Sprite>> GetPictureAsync(std::string userId,
                                                                  CancellationToken token) = 0;
    virtual Task<std::optional<std::string>> GetUserNameAsync(std::string userId,
                                                              CancellationToken token) = 0;
    virtual Task<void> ShareAsync(FacebookShareData data) = 0;
    // True when the invitation was sent. Empty texts take the localised defaults.
    virtual Task<bool> InviteAsync(std::string title, std::string message) = 0;
    virtual Task<std::optional<Engine::SocialAppLinkResult>> GetAppLinkAsync() = 0;
    virtual Task<std::vector<FacebookFriend>> GetFriensAsync() = 0;
};

}  // namespace Vexo
