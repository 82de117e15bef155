#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vexo::Engine {

// What an ad network answers when a load or a show goes wrong.
struct AdError {
    int code = 0;
    std::string domain;
    std::string message;

    // "Code: 3, Domain: desktop.ads, Message: No fill."
    std::string ToString() const;
};

// What one impression earned, as the network reports it (micros of the currency).
struct AdValue {
    std::int64_t valueMicros = 0;
    std::string currencyCode;
};

struct AdReward {
    std::string type;
    double amount = 0.0;
};

// One mediation adapter's state after the SDK's initialisation.
struct AdapterStatus {
    std::string name;
    std::string state;
    std::string description;
};

struct AdRequest {
    std::vector<std::string> keywords;
    // Asked for after the player refused tracking: no profile-based targeting.
    bool nonPersonalized = false;
};

struct AdRequestConfiguration {
    std::vector<std::string> testDeviceIds;
};

// The events of one ad. Each runs on the thread the SDK raises it on: the main loop when the
// SDK's main-thread option is on, else possibly any thread.
struct AdEvents {
    std::function<void(AdValue)> paid;
    std::function<void()> impression;
    std::function<void()> clicked;
    std::function<void()> opened;
    std::function<void()> closed;
    std::function<void(AdError)> failed;
    // Banners only.
    std::function<void(std::string)> loaded;
    std::function<void(AdError)> loadFailed;
};

// A loaded full-screen ad: an interstitial or a rewarded video.
class IFullScreenAd {
public:
    virtual ~IFullScreenAd() = default;

    virtual void SetEvents(AdEvents events) = 0;
    virtual bool CanShowAd() const = 0;
    // The network's description of the answer that filled the ad.
    virtual std::string ResponseInfo() const = 0;
    // `onReward` is called (rewarded videos only) when the player has earned the reward.
    virtual void Show(std::function<void(AdReward)> onReward = {}) = 0;
    virtual void Destroy() = 0;
};

enum class BannerPosition { Top, Bottom };

// A banner strip at the standard size.
class IBannerView {
public:
    virtual ~IBannerView() = default;

    virtual void SetEvents(AdEvents events) = 0;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Destroy() = 0;
};

// Either the loaded ad or the reason there is none.
using FullScreenAdLoaded = std::function<void(std::shared_ptr<IFullScreenAd>, std::optional<AdError>)>;

// The mobile ad network's SDK as the game uses it.
class IAdNetworkSdk {
public:
    virtual ~IAdNetworkSdk() = default;

    // Raise ad events on the engine's main loop instead of the SDK's own threads.
    virtual void SetRaiseAdEventsOnMainThread(bool value) = 0;
    // iOS: pause the app while a full-screen ad covers it.
    virtual void SetIosAppPauseOnBackground(bool value) = 0;
    virtual void SetRequestConfiguration(AdRequestConfiguration configuration) = 0;
    // `done` gets each adapter's state; it may run on any thread.
    virtual void Initialize(std::function<void(std::vector<AdapterStatus>)> done) = 0;
    // `done` may run on any thread.
    virtual void LoadInterstitial(const std::string& unitId, const AdRequest& request,
                                  FullScreenAdLoaded done) = 0;
    virtual void LoadRewarded(const std::string& unitId, const AdRequest& request,
                              FullScreenAdLoaded done) = 0;
    virtual std::shared_ptr<IBannerView> CreateBannerView(const std::string& unitId,
                                                          BannerPosition position) = 0;
    // The SDK's main-thread executor: runs `action` on the engine's main loop; safe from any
    // thread.
    virtual void RunOnMainThread(std::function<void()> action) = 0;
};

}  // namespace Vexo::Engine
