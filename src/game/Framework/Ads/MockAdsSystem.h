#pragma once

#include <memory>
#include <string_view>

#include "game/Framework/Ads/AdScenarioPolicy.h"
#include "game/Framework/Ads/IAdsSystem.h"
#include "game/Models/AdSharedData.h"

namespace Vexo {

// A simulated ads service for trying the ad offers without a network: the backend's scenario
// rule alone decides (an active scenario of the type asked, below its capping), and a rewarded
// video is a second's wait that always earns the reward.
// Nothing in the game creates or registers it.
class MockAdsSystem final : public IAdsSystem {
public:
    static constexpr std::string_view Name = "MockAdsSystem";

    MockAdsSystem();

    bool DoesScenarioAllowInterstitial() override;
    bool DoesScenarioAllowRewarded(AdScenarioType scenarioType) override;
    Task<void> InitAsync() override { return Task<void>::CompletedTask(); }
    Task<void> ShowInterstitialAsync() override;
    Task<std::optional<bool>> ShowRewardedVideoAsync(AdScenarioType scenario,
                                                     CancellationToken token) override;
    void DisplayStatuses(bool) {}

private:
    bool Allows(AdScenarioType type, std::string_view operation);

public:
    std::shared_ptr<AdSharedData> adsData;
    // Set by whoever drives the mock; its own shows never count.
    ScenarioShowCounts scenarioShows;
};

}  // namespace Vexo
