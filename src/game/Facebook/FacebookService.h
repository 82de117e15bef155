#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/Facebook/IFacebookService.h"

namespace Vexo {

class IAnalyticsSystem;
class IConfigProvider;
class IGameStateProvider;
class ILocalizationService;

// Stand-in: the desktop has no Facebook SDK, so there is no sign-in flow. It takes what the
// real service takes at construction, so the registration order is checked, and its start-up
// completes at once with no session.
class FacebookService final : public IFacebookService {
public:
    static constexpr int SdkTimeoutSeconds = 30;

    FacebookService();

    Task<void> InitAsync() override;

    const std::vector<std::string>& ReadPermissions() const { return readPermissions_; }
    int Inits() const { return inits_; }

private:
    std::vector<std::string> readPermissions_;
    std::shared_ptr<IGameStateProvider> gameStateProvider_;
    std::shared_ptr<ILocalizationService> localization_;
    std::shared_ptr<IConfigProvider> configProvider_;
    std::shared_ptr<IAnalyticsSystem> analytics_;
    int inits_ = 0;
};

}  // namespace Vexo
