#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/DesktopStandIns.h"
#include "game/Facebook/IFacebookService.h"

namespace Vexo::Testing {

// Facebook as a test scripts it: the friends' names and pictures by Facebook id, answered
// after `answerSeconds` of game time (0: at once). An id without a name answers none, one
// without a picture answers no picture. Every question is noted ("name f1", "picture f1").
class ScriptedFacebookService final : public IFacebookService {
public:
    std::map<std::string, std::string> names;
    std::map<std::string, std::shared_ptr<Engine::Sprite>> pictures;
    double answerSeconds = 0.0;
    std::vector<std::string> asked;

    // A small picture named `name`, for a friend.
    static std::shared_ptr<Engine::Sprite> Picture(const std::string& name);
    // The signed-in SDK that FacebookSdk reads, registered as the social network SDK.
    static std::shared_ptr<Engine::DesktopSocialNetworkSdk> SignIn(bool signedIn = true);

    Task<void> InitAsync() override { return Task<void>::CompletedTask(); }
    Task<void> LoginAsync() override { return Task<void>::CompletedTask(); }
    Task<void> LogoutAsync() override { return Task<void>::CompletedTask(); }
    Task<std::shared_ptr<Engine::Sprite>> GetPictureAsync(std::string userId,
                                                          CancellationToken token) override;
    Task<std::optional<std::string>> GetUserNameAsync(std::string userId, CancellationToken token) override;
    Task<void> ShareAsync(FacebookShareData) override { return Task<void>::CompletedTask(); }
    Task<bool> InviteAsync(std::string, std::string) override { return Task<bool>::FromResult(false); }
    Task<std::optional<Engine::SocialAppLinkResult>> GetAppLinkAsync() override {
        return Task<std::optional<Engine::SocialAppLinkResult>>::FromResult(std::nullopt);
    }
    Task<std::vector<FacebookFriend>> GetFriensAsync() override {
        return Task<std::vector<FacebookFriend>>::FromResult({});
    }
};

}  // namespace Vexo::Testing
