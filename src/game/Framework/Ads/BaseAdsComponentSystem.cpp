/*
 * Turns an ad network's flag changes into awaitable shows. A public show call sets the flags of
 * its kind and starts RunShowAsync, which covers the screen, calls the derived class's show and
 * waits for the showing flag to drop. The rewarded result is then read from the error and complete
 * flags, error first. InitAsync and RunShowAsync test a Ref to the component after their wait,
 * since the object may be gone by then.
 */
#include "game/Framework/Ads/BaseAdsComponentSystem.h"

#include <fmt/format.h>

#include <exception>
#include <memory>
#include <string>

#include "game/Debug.h"
#include "game/Framework/Ads/AdCover.h"

namespace Vexo {

Task<void> BaseAdsComponentSystem::InitAsync() {
    Engine::Ref<Engine::Component> self(this);
    auto pre = PreInitAsync();
    co_await pre;
    if (!self) throw OperationCanceled();
    Init();
}

Task<void> BaseAdsComponentSystem::ShowInterstitialAsync() {
    // Raised before the show, because the wait ends as soon as it reads this flag as false.
    isShowingInterstitial_ = true;
    auto run = RunShowAsync(false);
    co_await run;
}

Task<std::optional<bool>> BaseAdsComponentSystem::ShowRewardedVideoAsync(AdScenarioType scenario,
                                                                         CancellationToken) {
    isRewardError_ = false;
    isShowingRewarded_ = true;
    isRewardComplete_ = false;
    rewardedScenario_ = scenario;
    auto run = RunShowAsync(true);
    co_await run;
    if (isRewardError_) co_return std::nullopt;
    co_return isRewardComplete_;
}

Task<void> BaseAdsComponentSystem::RunShowAsync(bool rewarded) {
    Engine::Ref<Engine::Component> self(this);
    // Points into this object, so it is read or written only once self has tested true.
    bool* showing = rewarded ? &isShowingRewarded_ : &isShowingInterstitial_;
    // The component may go while the ad shows (a scene torn down): nothing is touched then.
    const double timeout = rewarded ? RewardedShowTimeoutSeconds : InterstitialShowTimeoutSeconds;
    bool ended = false;
    try {
        auto show = AdCover::ShowCoveredAsync(
            [this, rewarded] { rewarded ? ShowRewarded(rewardedScenario_) : ShowInterstitial(); },
            [self, showing] { return self && *showing; }, timeout);
        ended = co_await show;
    } catch (...) {
        if (self) *showing = false;
        throw;
    }
    if (!self) throw OperationCanceled();
    if (ended) co_return;
    Debug::LogError(fmt::format("[{}] The {} never ended: dropped after {} s.", TypeName(),
                                rewarded ? "rewarded video" : "interstitial", timeout));
    *showing = false;
    // Makes ShowRewardedVideoAsync answer none rather than false, which would mean closed early.
    if (rewarded) isRewardError_ = true;
    OnShowTimedOut(rewarded);
}

}  // namespace Vexo
