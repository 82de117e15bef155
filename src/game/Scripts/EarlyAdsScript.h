#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/async/Task.h"
#include "engine/platform/IAdNetworkSdk.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/Scripts/EarlyAdsConfig.h"

// When the last early interstitial showed, for the whole launch and every script.
struct EarlyAdsPacing {
    std::optional<double> lastShownAt;
};

// The ad operations of every early ad script, driving the ad network's SDK directly (not the
// ads service, and no scenario of the backend). Each script owns one and lives as long as its
// component: an answer that arrives after the component has gone is dropped.
//
// Every load waits for the launch's tracking answer (non-personalised after a refusal). An
// interstitial shows under the loading overlay with music and effects muted, never sooner than
// the configured interval after the previous early interstitial; a full-screen ad that never
// reports its end is dropped after a time-out.
class EarlyAdsScript : public std::enable_shared_from_this<EarlyAdsScript> {
public:
    static constexpr int CoinsPerReward = 100;
    static constexpr int MissionInterstitialCount = 5;
    static constexpr double InterstitialShowTimeoutSeconds = 90.0;
    static constexpr double RewardedShowTimeoutSeconds = 150.0;

    // `owner` is the component whose life bounds this script's; `showAfterLoad` shows each
    // loaded interstitial at once (the sample scripts), otherwise it is only held.
    static std::shared_ptr<EarlyAdsScript> Create(Vexo::Engine::Component& owner, bool showAfterLoad);
    ~EarlyAdsScript();
    EarlyAdsScript(const EarlyAdsScript&) = delete;
    EarlyAdsScript& operator=(const EarlyAdsScript&) = delete;

    // The start of the sample scripts (and the universe-selection view): "ADS GO !! : " and the
    // text, the SDK's start, an interstitial when `startPub` is on.
    void SampleStart(const std::string& debugText, bool startPub);
    // The start of the mission scripts (and the world map camera): "ADS GO !!", the SDK's start,
    // and at a "mission" count of 5 or more the count back to 0 and an interstitial.
    void MissionStart();

    // Main-thread events on, then the SDK's start; its end logs "Ads Initialised !!" unless
    // `quiet`.
    void StartSdk(bool quiet = false);

    void LoadInterstitialAd();
    void ShowInterstitialAd();
    void InterstitialEvent(const std::shared_ptr<Vexo::Engine::IFullScreenAd>& ad);
    void LoadBannerAd();
    void CreateBannerView();
    void DestroyBannerAd();
    void ListenToBannerEvents();
    void LoadRewardedAd();
    void ShowRewardedAd();
    void RewardedAdEvents(const std::shared_ptr<Vexo::Engine::IFullScreenAd>& ad);
    void GrantCoins(int coins);
    void ShowCoins() {}
    void HandleNativeAdFailedToLoad(const void* sender, const std::string& args);

    bool HoldsInterstitial() const { return interstitialAd_ != nullptr; }
    bool HoldsRewarded() const { return rewardedAd_ != nullptr; }
    bool HoldsBanner() const { return bannerView_ != nullptr; }

protected:
    EarlyAdsScript(Vexo::Engine::Component& owner, bool showAfterLoad);

private:
    // Whether the owning component is still there.
    bool Alive() const;
    // The configuration and the tracking answer; none when either cannot be had (logged).
    static Vexo::Task<std::optional<Vexo::Engine::AdRequest>> RequestAsync(
        std::weak_ptr<EarlyAdsScript> self);
    static Vexo::Task<void> LoadFullScreenAsync(std::weak_ptr<EarlyAdsScript> self, bool rewarded);
    void OnLoaded(bool rewarded, std::shared_ptr<Vexo::Engine::IFullScreenAd> ad,
                  std::optional<Vexo::Engine::AdError> error);
    static Vexo::Task<void> LoadBannerAsync(std::weak_ptr<EarlyAdsScript> self);
    static Vexo::Task<void> ShowCoveredAsync(std::weak_ptr<EarlyAdsScript> self, bool rewarded);
    // Seconds since the previous early interstitial when that is under the interval.
    std::optional<double> TooSoon() const;
    // A handler that runs `action` on the main loop, while this script lives.
    template <class... Args>
    std::function<void(Args...)> OnMain(
        std::type_identity_t<std::function<void(EarlyAdsScript&, Args...)>> action) {
        std::weak_ptr<EarlyAdsScript> weak = weak_from_this();
        return [sdk = std::weak_ptr<Vexo::Engine::IAdNetworkSdk>(sdk_), weak,
                action = std::move(action)](Args... args) {
            if (auto main = sdk.lock())
                main->RunOnMainThread([weak, action, args...] {
                    if (auto self = weak.lock(); self && self->Alive()) action(*self, args...);
                });
        };
    }
    // The logging handlers of a full-screen ad, whose lines begin with `kind`
    // ("Interstitial ad", "Rewarded ad").
    void AttachFullScreenEvents(const std::shared_ptr<Vexo::Engine::IFullScreenAd>& ad,
                                const std::string& kind);

    Vexo::Engine::Ref<Vexo::Engine::Component> owner_;
    bool showAfterLoad_ = true;
    std::shared_ptr<Vexo::Engine::IAdNetworkSdk> sdk_;
    std::shared_ptr<EarlyAdsConfig> config_;
    std::shared_ptr<Vexo::Engine::IBannerView> bannerView_;
    std::shared_ptr<Vexo::Engine::IFullScreenAd> interstitialAd_;
    std::shared_ptr<Vexo::Engine::IFullScreenAd> rewardedAd_;
    bool showing_ = false;
};
