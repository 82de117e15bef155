#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/Facebook/IFacebookService.h"

namespace Vexo {

class IAnalyticsSystem;
class IConfigProvider;
class ILocalizationService;

// The game's one gateway to Facebook, on the registered social network SDK. Every wait ends:
// the SDK's answers get `SdkTimeoutSeconds`, the log-in dialog `LoginTimeoutSeconds` (then
// taken as a cancel). No line it logs carries a token.
class FacebookService final : public IFacebookService {
public:
    static constexpr double SdkTimeoutSeconds = 30.0;
    static constexpr double LoginTimeoutSeconds = 120.0;

    // Takes the SDK, the localisation, the configuration provider and the analytics from the
    // service locator: they must be registered first.
    FacebookService();

    Task<void> InitAsync() override;
    Task<void> LoginAsync() override;
    Task<void> LogoutAsync() override;
    Task<std::shared_ptr<Engine::Sprite>> GetPictureAsync(std::string userId,
                                                          CancellationToken token) override;
    Task<std::optional<std::string>> GetUserNameAsync(std::string userId, CancellationToken token) override;
    Task<void> ShareAsync(FacebookShareData data) override;
    Task<bool> InviteAsync(std::string title, std::string message) override;
    Task<std::optional<Engine::SocialAppLinkResult>> GetAppLinkAsync() override;
    Task<std::vector<FacebookFriend>> GetFriensAsync() override;

    const std::vector<std::string>& ReadPermissions() const { return readPermissions_; }

    // Whether an invite was sent, from the dialog's answer (nullopt: no answer in time).
    static bool InviteSent(const std::optional<Engine::SocialAppRequestResult>& answer);

private:
    std::vector<std::string> readPermissions_;
    std::shared_ptr<Engine::ISocialNetworkSdk> sdk_;
    std::shared_ptr<ILocalizationService> localization_;
    std::shared_ptr<IConfigProvider> configProvider_;
    std::shared_ptr<IAnalyticsSystem> analytics_;
    std::map<std::string, std::shared_ptr<Engine::Sprite>> cachedSprites_;
    // One service lives for the run, so the flag is the process's.
    bool isInitialized_ = false;
};

}  // namespace Vexo
