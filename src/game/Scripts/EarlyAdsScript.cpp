/*
 * Loads and shows interstitial, rewarded and banner ads through the registered ad SDK for one
 * owning component. A full-screen load runs as a detached coroutine that prepares a request, asks
 * the SDK and returns on the main thread in OnLoaded, which stores the ad, attaches its events and
 * may show it. Showing is a second coroutine, during which showing_ bars another full-screen ad
 * until this one closes, fails or times out. Coroutines hold the script weakly across their
 * awaits, so it can go away while an answer is pending.
 */
#include "game/Scripts/EarlyAdsScript.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/async/Scheduler.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/time/Clock.h"
#include "game/Debug.h"
#include "game/Framework/Ads/AdCover.h"
#include "game/Framework/Ads/MissionCounter.h"
#include "game/Framework/Analytics/AppTrackingController.h"
#include "game/Framework/Configs/IConfigProvider.h"
#include "game/Framework/Services.h"
#include "game/Framework/Shortcuts/SharedData.h"

using Vexo::Debug;
namespace Engine = Vexo::Engine;

namespace {

constexpr std::string_view Name = "EarlyAdsScript";
constexpr std::string_view CoinsKey = "totalCoins";

// A missing ad network becomes a logged null, so the script can still be built; code that uses
// sdk_ has to allow for null.
std::shared_ptr<Engine::IAdNetworkSdk> FindSdk() {
    try {
        return Vexo::Services::GetService<Engine::IAdNetworkSdk>();
    } catch (const Vexo::ServiceNotFound& error) {
        Debug::LogError(fmt::format("[{}] No ad network: {}", Name, error.what()));
        return nullptr;
    }
}

// Seconds counted from startup, so a stored value can be compared only within the same run.
double Now() {
    return Engine::Time::Clock().RealtimeSinceStartup();
}

}  // namespace

EarlyAdsScript::EarlyAdsScript(Engine::Component& owner, bool showAfterLoad)
    : owner_(&owner), showAfterLoad_(showAfterLoad), sdk_(FindSdk()) {}

std::shared_ptr<EarlyAdsScript> EarlyAdsScript::Create(Engine::Component& owner, bool showAfterLoad) {
    // Every script is shared, since its answers hold it weakly.
    struct Made : EarlyAdsScript {
        // Gives make_shared a constructor it can call. Shared ownership is required, as the load
        // and show methods call weak_from_this.
        Made(Engine::Component& o, bool s) : EarlyAdsScript(o, s) {}
    };
    return std::make_shared<Made>(owner, showAfterLoad);
}

EarlyAdsScript::~EarlyAdsScript() {
    if (bannerView_) bannerView_->Destroy();
    if (interstitialAd_) interstitialAd_->Destroy();
    if (rewardedAd_) rewardedAd_->Destroy();
}

bool EarlyAdsScript::Alive() const {
    return static_cast<bool>(owner_);
}

void EarlyAdsScript::SampleStart(const std::string& debugText, bool startPub) {
    Debug::Log("ADS GO !! : " + debugText);
    StartSdk();
    if (startPub) LoadInterstitialAd();
}

void EarlyAdsScript::MissionStart() {
    Debug::Log("ADS GO !!");
    StartSdk();
    Vexo::MissionCounter counter;
    // At 5 or more: a count that went past 5 between two map visits still gives its ad.
    if (counter.Value() >= MissionInterstitialCount) {
        // Reset before the load, so the count starts again even when no ad comes. A count of 7
        // goes back to 0, not to 2.
        counter.Set(0);
        LoadInterstitialAd();
    }
}

void EarlyAdsScript::StartSdk(bool quiet) {
    if (!sdk_) return;
    if (!quiet) sdk_->SetRaiseAdEventsOnMainThread(true);
    // Held weakly, so the callback given to the SDK does not keep that same SDK alive.
    std::weak_ptr<Engine::IAdNetworkSdk> sdk = sdk_;
    sdk_->Initialize([sdk, quiet](std::vector<Engine::AdapterStatus>) {
        if (quiet) return;
        if (auto main = sdk.lock()) main->RunOnMainThread([] { Debug::Log("Ads Initialised !!"); });
    });
}

// Gives the seconds since the last interstitial when that is too recent, or nothing when one may
// show. With an interval of 180 and a show at 100, time 250 returns 150, while time 280 returns
// nothing. Before the config is read, the struct's default interval applies.
std::optional<double> EarlyAdsScript::TooSoon() const {
    const auto& pacing = *Vexo::SharedData::Get<EarlyAdsPacing>();
    const double interval =
        config_ ? config_->minimumIntervalSeconds : EarlyAdsConfig{}.minimumIntervalSeconds;
    if (!pacing.lastShownAt) return std::nullopt;
    const double since = Now() - *pacing.lastShownAt;
    if (since >= interval) return std::nullopt;
    return since;
}

// Yields a request once the ad units are read and consent is answered, or nothing when the SDK,
// the config or the script is missing. A result therefore tells the caller that sdk_ and config_
// are set.
Vexo::Task<std::optional<Engine::AdRequest>> EarlyAdsScript::RequestAsync(
    std::weak_ptr<EarlyAdsScript> weak) {
    auto self = weak.lock();
    if (!self || !self->sdk_) co_return std::nullopt;
    if (!self->config_) {
        std::shared_ptr<Vexo::IConfigProvider> configs;
        try {
            configs = Vexo::Services::GetService<Vexo::IConfigProvider>();
        } catch (const Vexo::ServiceNotFound& error) {
            Debug::LogError(fmt::format("[{}] {}", Name, error.what()));
            co_return std::nullopt;
        }
        // The strong pointer is let go before the await and taken again after it; otherwise a slow
        // load would keep the script alive.
        self.reset();
        auto load = configs->LoadConfigAsync<EarlyAdsConfig>();
        std::shared_ptr<EarlyAdsConfig> config;
        try {
            config = co_await load;
        } catch (const std::exception& error) {
            Debug::LogError(fmt::format("[{}] The ad units cannot be read: {}", Name, error.what()));
            co_return std::nullopt;
        }
        self = weak.lock();
        if (!self) co_return std::nullopt;
        if (!config) {
            Debug::LogError(fmt::format("[{}] The ad units cannot be read.", Name));
            co_return std::nullopt;
        }
        // Kept for later requests. The failure paths above leave it unset, so the next request
        // tries the load again.
        self->config_ = config;
    }
    self.reset();
    // Ads track the player: nothing is asked for before the player has answered.
    auto consent = Vexo::AppTrackingController::AnswerAsync();
    const bool allowed = co_await consent;
    self = weak.lock();
    if (!self || !self->Alive()) co_return std::nullopt;
    Engine::AdRequest request;
    request.keywords.push_back(self->config_->keyword);
    // A refusal does not stop the ads: the request goes out marked as non-personalized.
    request.nonPersonalized = !allowed;
    co_return request;
}

void EarlyAdsScript::LoadInterstitialAd() {
    // The held ad goes at once, so until the new one arrives there is nothing to show.
    if (interstitialAd_) {
        interstitialAd_->Destroy();
        interstitialAd_.reset();
    }
    Vexo::Async::Forget(LoadFullScreenAsync(weak_from_this(), false), Name);
}

Vexo::Task<void> EarlyAdsScript::LoadFullScreenAsync(std::weak_ptr<EarlyAdsScript> weak, bool rewarded) {
    auto prepare = RequestAsync(weak);
    const auto request = co_await prepare;
    auto self = weak.lock();
    if (!request || !self) co_return;
    // Checked before asking the SDK, since an ad meant to show on arrival would be turned down by
    // ShowInterstitialAd anyway. Scripts that hold their ad load it regardless, and are checked at
    // the show.
    if (!rewarded && self->showAfterLoad_) {
        if (const auto since = self->TooSoon()) {
            Debug::Log(
                fmt::format("[{}] No interstitial: the previous one showed {:.0f} s ago.", Name, *since));
            co_return;
        }
    }
    auto sdk = self->sdk_;
    // Captures the SDK and the script weakly, so a pending load keeps neither alive. The work
    // moves to the main thread before it touches the script.
    Engine::FullScreenAdLoaded done = [executor = std::weak_ptr<Engine::IAdNetworkSdk>(sdk), weak, rewarded](
                                          std::shared_ptr<Engine::IFullScreenAd> ad,
                                          std::optional<Engine::AdError> error) {
        auto main = executor.lock();
        if (!main) return;
        main->RunOnMainThread([weak, rewarded, ad, error] {
            auto script = weak.lock();
            if (!script || !script->Alive()) {
                // No script will own this ad any more, so it is destroyed here.
                if (ad) ad->Destroy();
                Debug::Log(fmt::format("[{}] An ad came after its view had gone: dropped.", Name));
                return;
            }
            script->OnLoaded(rewarded, ad, error);
        });
    };
    if (rewarded)
        sdk->LoadRewarded(self->config_->rewardedId, *request, std::move(done));
    else
        sdk->LoadInterstitial(self->config_->interstitialId, *request, std::move(done));
}

void EarlyAdsScript::OnLoaded(bool rewarded, std::shared_ptr<Engine::IFullScreenAd> ad,
                              std::optional<Engine::AdError> error) {
    if (!ad || error) {
        // A null ad may come without an error; a default AdError then fills the message.
        const std::string reason = error.value_or(Engine::AdError{}).ToString();
        Debug::LogError((rewarded ? "Rewarded failed to load" : "Interstitial ad failed to load") + reason);
        return;
    }
    auto& held = rewarded ? rewardedAd_ : interstitialAd_;
    // Two loads can overlap, because the load methods clear only what is held when they are
    // called. The later arrival replaces the earlier one.
    if (held) held->Destroy();
    held = ad;
    if (rewarded) {
        Debug::Log("Rewarded ad loaded !!");
        RewardedAdEvents(ad);
        return;
    }
    Debug::Log("Interstitial ad loaded !!" + ad->ResponseInfo());
    // Events must be attached before the show below: closed and failed are what clear showing_.
    InterstitialEvent(ad);
    if (showAfterLoad_) ShowInterstitialAd();
}

void EarlyAdsScript::ShowInterstitialAd() {
    // showing_ is shared by both kinds, so an interstitial cannot start over a rewarded ad, nor
    // the reverse.
    if (!interstitialAd_ || !interstitialAd_->CanShowAd() || showing_) {
        Debug::Log("Intersititial ad not ready!!");
        return;
    }
    if (const auto since = TooSoon()) {
        Debug::Log(fmt::format("[{}] No interstitial: the previous one showed {:.0f} s ago.", Name, *since));
        return;
    }
    // The interval runs from the start of the attempt, so a show that fails or never ends counts
    // as well.
    Vexo::SharedData::Get<EarlyAdsPacing>()->lastShownAt = Now();
    Vexo::Async::Forget(ShowCoveredAsync(weak_from_this(), false), Name);
}

Vexo::Task<void> EarlyAdsScript::ShowCoveredAsync(std::weak_ptr<EarlyAdsScript> weak, bool rewarded) {
    auto self = weak.lock();
    if (!self) co_return;
    self->showing_ = true;
    // This own reference keeps the ad object alive through the show, even if a load replaces the
    // held one meanwhile.
    std::shared_ptr<Engine::IFullScreenAd> ad = rewarded ? self->rewardedAd_ : self->interstitialAd_;
    std::function<void(Engine::AdReward)> onReward;
    if (rewarded) {
        auto earned = self->OnMain([](EarlyAdsScript& script) {
            Debug::Log("Give reward to player !!");
            script.GrantCoins(CoinsPerReward);
        });
        // The SDK's reward value is ignored: the player gets CoinsPerReward whatever it says.
        onReward = [earned](Engine::AdReward) { earned(); };
    }
    self.reset();
    // The second function reports whether the ad is still up; it turns false once a closed or
    // failed event clears showing_, or the script or its owner goes. The last argument is the time
    // limit for this kind of ad.
    auto show = Vexo::AdCover::ShowCoveredAsync(
        [ad, onReward] { ad->Show(onReward); },
        [weak] {
            auto script = weak.lock();
            return script && script->Alive() && script->showing_;
        },
        rewarded ? RewardedShowTimeoutSeconds : InterstitialShowTimeoutSeconds);
    bool ended = true;
    try {
        ended = co_await show;
    } catch (...) {
        // Without this an exception would leave showing_ set, and both show methods would refuse
        // from then on.
        if (auto script = weak.lock()) script->showing_ = false;
        throw;
    }
    self = weak.lock();
    if (!self) co_return;
    self->showing_ = false;
    if (ended) co_return;
    Debug::LogError(
        fmt::format("[{}] The {} never ended: dropped.", Name, rewarded ? "rewarded ad" : "interstitial"));
    auto& held = rewarded ? self->rewardedAd_ : self->interstitialAd_;
    // Only the ad that hung is dropped; one loaded during the show differs from it and stays held.
    if (held == ad && held) {
        held->Destroy();
        held.reset();
    }
}

void EarlyAdsScript::AttachFullScreenEvents(const std::shared_ptr<Engine::IFullScreenAd>& ad,
                                            const std::string& kind) {
    if (!ad || !sdk_) return;
    Engine::AdEvents events;
    events.paid = OnMain<Engine::AdValue>([kind](EarlyAdsScript&, Engine::AdValue value) {
        Debug::Log(fmt::format("{} paid {} {}.", kind, value.valueMicros, value.currencyCode));
    });
    events.impression = OnMain([kind](EarlyAdsScript&) { Debug::Log(kind + " recorded an impression."); });
    events.clicked = OnMain([kind](EarlyAdsScript&) { Debug::Log(kind + " was clicked."); });
    events.opened = OnMain([kind](EarlyAdsScript&) { Debug::Log(kind + " full screen content opened."); });
    events.closed = OnMain([kind](EarlyAdsScript& script) {
        Debug::Log(kind + " full screen content closed.");
        // Ends the show as the waiting coroutine sees it, and allows the next full-screen ad.
        script.showing_ = false;
    });
    events.failed = OnMain<Engine::AdError>([kind](EarlyAdsScript& script, Engine::AdError error) {
        Debug::LogError(kind + " failed to open full screen content with error : " + error.ToString());
        script.showing_ = false;
    });
    ad->SetEvents(std::move(events));
}

void EarlyAdsScript::InterstitialEvent(const std::shared_ptr<Engine::IFullScreenAd>& ad) {
    AttachFullScreenEvents(ad, "Interstitial ad");
}

void EarlyAdsScript::RewardedAdEvents(const std::shared_ptr<Engine::IFullScreenAd>& ad) {
    AttachFullScreenEvents(ad, "Rewarded ad");
}

void EarlyAdsScript::LoadRewardedAd() {
    if (rewardedAd_) {
        rewardedAd_->Destroy();
        rewardedAd_.reset();
    }
    Vexo::Async::Forget(LoadFullScreenAsync(weak_from_this(), true), Name);
}

void EarlyAdsScript::ShowRewardedAd() {
    if (!rewardedAd_ || !rewardedAd_->CanShowAd() || showing_) {
        Debug::Log("Rewarded ad not ready");
        return;
    }
    // No TooSoon check and no time stamp: rewarded ads neither wait for the interstitial interval
    // nor restart it.
    Vexo::Async::Forget(ShowCoveredAsync(weak_from_this(), true), Name);
}

void EarlyAdsScript::GrantCoins(int coins) {
    auto& store = Engine::Preferences::Store();
    // Added as long long, so the sum cannot overflow int, then clamped to its range: 2147483640
    // plus 10 is stored as 2147483647.
    const long long total = static_cast<long long>(store.GetInt(CoinsKey, 0)) + coins;
    const long long clamped =
        std::clamp<long long>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    store.SetInt(CoinsKey, static_cast<int>(clamped));
    Debug::Log("MAMAAAAAAAAAAAAAAAAAAA");
}

void EarlyAdsScript::CreateBannerView() {
    // The old view is destroyed first, so the script holds at most one banner.
    if (bannerView_) DestroyBannerAd();
    // The config is read only by RequestAsync, so a banner needs an earlier request that got that
    // far; LoadBannerAsync keeps this order.
    if (!sdk_ || !config_) {
        Debug::LogError(fmt::format("[{}] No banner before the ad units are read.", Name));
        return;
    }
    bannerView_ = sdk_->CreateBannerView(config_->bannerId, Engine::BannerPosition::Top);
}

void EarlyAdsScript::DestroyBannerAd() {
    if (!bannerView_) return;
    Debug::Log("Destroying banner Ad");
    bannerView_->Destroy();
    bannerView_.reset();
}

// Handlers belong to the current view, so call this again after each CreateBannerView. They only
// log and leave showing_ alone.
void EarlyAdsScript::ListenToBannerEvents() {
    if (!bannerView_ || !sdk_) return;
    Engine::AdEvents events;
    events.loaded = OnMain<std::string>([](EarlyAdsScript&, std::string info) {
        Debug::Log("Banner view loaded an ad with response : " + info);
    });
    events.loadFailed = OnMain<Engine::AdError>([](EarlyAdsScript&, Engine::AdError error) {
        Debug::LogError("Banner view failed to load an ad with error : " + error.ToString());
    });
    events.paid = OnMain<Engine::AdValue>([](EarlyAdsScript&, Engine::AdValue value) {
        Debug::Log(fmt::format("Banner view paid {} {}.", value.valueMicros, value.currencyCode));
    });
    events.impression = OnMain([](EarlyAdsScript&) { Debug::Log("Banner view recorded an impression."); });
    events.clicked = OnMain([](EarlyAdsScript&) { Debug::Log("Banner view was clicked."); });
    events.opened = OnMain([](EarlyAdsScript&) { Debug::Log("Banner view full screen content opened."); });
    events.closed = OnMain([](EarlyAdsScript&) { Debug::Log("Banner view full screen content closed."); });
    bannerView_->SetEvents(std::move(events));
}

void EarlyAdsScript::LoadBannerAd() {
    Vexo::Async::Forget(LoadBannerAsync(weak_from_this()), Name);
}

Vexo::Task<void> EarlyAdsScript::LoadBannerAsync(std::weak_ptr<EarlyAdsScript> weak) {
    auto prepare = RequestAsync(weak);
    const auto request = co_await prepare;
    auto self = weak.lock();
    if (!request || !self) co_return;
    self->CreateBannerView();
    // Attached before LoadAd, so that the loaded or loadFailed answer finds its handler.
    self->ListenToBannerEvents();
    if (!self->bannerView_) self->CreateBannerView();
    if (!self->bannerView_) co_return;
    Debug::Log("Loading banner Ad !!");
    self->bannerView_->LoadAd(*request);
}

// Only logs the text; the unnamed first argument is ignored.
void EarlyAdsScript::HandleNativeAdFailedToLoad(const void*, const std::string& args) {
    Debug::Log("Native ad failed to load" + args);
}
