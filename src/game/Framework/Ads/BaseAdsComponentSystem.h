#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/Component.h"
#include "game/Framework/Ads/IAdsSystem.h"

namespace Vexo {

// The shows of the ads service: each one covers the screen with the loading overlay, mutes
// music and effects, hands the ad to the implementation and waits, once a frame, until the
// implementation reports it over. The implementation sets the flags from the network's events.
class BaseAdsComponentSystem : public Engine::Component, public IAdsSystem {
public:
    // How many shows a scenario allows and has had this launch.
    struct ScenarioCapping {
        AdScenarioType Scenario = AdScenarioType::unknown;
        bool HasRemoteData = false;
        std::int32_t ShowIndex = 0;
        std::int32_t ShowCapping = 0;
    };

    // A show that has heard neither closed nor failed by then ends as a failure.
    static constexpr double InterstitialShowTimeoutSeconds = 90.0;
    static constexpr double RewardedShowTimeoutSeconds = 150.0;

    Task<void> InitAsync() override;
    Task<void> ShowInterstitialAsync() override;
    Task<std::optional<bool>> ShowRewardedVideoAsync(AdScenarioType scenario,
                                                     CancellationToken token) override;

    virtual ScenarioCapping GetInterstitialCapping() = 0;
    virtual ScenarioCapping GetRewardedCapping(AdScenarioType scenarioType) = 0;
    virtual bool IsInterstitialAvailable() = 0;
    virtual bool IsRewardedAvailable() = 0;

    bool IsInited() const { return isInited_; }
    bool IsShowingInterstitial() const { return isShowingInterstitial_; }
    bool IsShowingRewarded() const { return isShowingRewarded_; }
    bool IsRewardComplete() const { return isRewardComplete_; }
    bool IsRewardError() const { return isRewardError_; }

protected:
    BaseAdsComponentSystem() = default;
    BaseAdsComponentSystem(const BaseAdsComponentSystem&) = default;

    virtual Task<void> PreInitAsync() = 0;
    // Acts on its first call only.
    virtual void Init() = 0;
    // Must clear IsShowingInterstitial when the ad closes or fails, at once without an ad.
    virtual void ShowInterstitial() = 0;
    // Must set IsRewardComplete on the reward, IsRewardError on a failure or without an ad,
    // and clear IsShowingRewarded when the ad closes or fails, at once without an ad.
    virtual void ShowRewarded(AdScenarioType scenario) = 0;
    // The show never ended: drop its ad and free its kind for a fresh load.
    virtual void OnShowTimedOut(bool rewarded) = 0;

    bool isInited_ = false;
    bool isShowingInterstitial_ = false;
    bool isShowingRewarded_ = false;
    bool isRewardComplete_ = false;
    bool isRewardError_ = false;

private:
    // Covers and mutes, shows, waits for the show's flag or the time-out.
    Task<void> RunShowAsync(bool rewarded);

    AdScenarioType rewardedScenario_ = AdScenarioType::unknown;
};

}  // namespace Vexo
