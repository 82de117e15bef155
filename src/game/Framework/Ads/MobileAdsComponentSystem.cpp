/*
 * Loads, holds and shows one interstitial and one rewarded video through the ad network's SDK. The
 * base class's InitAsync first fetches the configuration and the tracking answer here, then Init
 * starts the SDK; once that reports back, Update ticks two RequestOrder records and calls Prepare
 * for both kinds. SDK callbacks hop to the main thread and check that the component still exists
 * before they touch it. Show events lower the flags the base class waits on, and closed shows add
 * to ScenarioShows, which is checked against the backend's capping before the next offer.
 */
#include "game/Framework/Ads/MobileAdsComponentSystem.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/scene/SceneObject.h"
#include "engine/time/Clock.h"
#include "game/Debug.h"
#include "game/Framework/Analytics/AppTrackingController.h"
#include "game/Framework/Configs/IConfigProvider.h"
#include "game/Framework/Services.h"
#include "game/Framework/Shortcuts/SharedData.h"

namespace Vexo {

using RequestOrder = MobileAdsComponentSystem::RequestOrder;

// Code and domain decide; message and repeat count are left out, so the same failure worded
// differently still counts as a repeat. Two absent errors are the same, one absent and one present
// are not.
bool RequestOrder::Error::AreTheSame(const std::optional<Error>& a, const std::optional<Error>& b) {
    if (!a && !b) return true;
    if (!a || !b) return false;
    return a->Code == b->Code && a->Domain == b->Domain;
}

// Folds an error into the last one of its kind. A first or different error starts at 0 repeats,
// the same again gives 1, 2 and so on; the result picks the wait in HandleLoadAdError.
int RequestOrder::Record(std::optional<Error>& last, Error error, std::string_view kind) {
    // Copied before error may be moved away; on a repeat last keeps its old message, and the log
    // line still shows the new one.
    const std::string message = error.Message;
    if (Error::AreTheSame(error, last))
        ++last->Repeats;
    else
        last = std::move(error);
    const Error& current = *last;
    Debug::LogError(fmt::format("{}Error ({}, repeats = {}) - code {}, domain {}, \"{}\"", kind, adsType_,
                                current.Repeats, current.Code, current.Domain, message));
    // Tested for equality, so a run of the same error logs one exception, however long it goes on.
    if (current.Repeats == exceptionalAmountOfRepeats) {
        Debug::LogException(std::runtime_error(
            fmt::format("{}Error ({}) - code {}, domain {}", kind, adsType_, current.Code, current.Domain)));
    }
    return current.Repeats;
}

void RequestOrder::HandleLoadAdError(int code, const std::string& domain, const std::string& message) {
    const int repeats = Record(loadError_, Error{code, domain, message, 0}, "LoadAd");
    // Clamped, so later repeats keep using the entry at exceptionalAmountOfRepeats; the table
    // needs that many entries plus one.
    timer_ = requestDelayTimes[std::min(repeats, exceptionalAmountOfRepeats)];
    isBusy_ = false;
}

void RequestOrder::HandleShowAdError(int code, const std::string& domain, const std::string& message) {
    Record(showError_, Error{code, domain, message, 0}, "ShowAd");
    isBusy_ = false;
}

MobileAdsComponentSystem::MobileAdsComponentSystem() : AdsData(SharedData::Get<AdSharedData>()) {}

MobileAdsComponentSystem& MobileAdsComponentSystem::Instance() {
    static Engine::Ref<MobileAdsComponentSystem> instance;
    if (!instance) {
        auto& holder =
            Engine::SceneObject::Create(std::string(ObjectName), nullptr, Engine::TransformKind::Plain);
        holder.DontDestroyOnLoad();
        instance = Engine::Ref<MobileAdsComponentSystem>(&holder.AddComponent<MobileAdsComponentSystem>());
    }
    return *instance;
}

Task<void> MobileAdsComponentSystem::PreInitAsync() {
    // The component may go while it waits (a scene torn down): nothing is touched then.
    Engine::Ref<MobileAdsComponentSystem> self(this);
    // Kept after the first load, so a repeated InitAsync asks only for the tracking answer again.
    if (!adsConfig_) {
        auto load = Services::GetService<IConfigProvider>()->LoadConfigAsync<MobileAdsConfig>({}, true);
        auto config = co_await load;
        if (!self) throw OperationCanceled();
        if (!config) throw std::runtime_error("MobileAdsConfig is not a configuration asset of its type.");
        self->adsConfig_ = std::move(config);
    }
    auto answer = AppTrackingController::AnswerAsync();
    const bool allowed = co_await answer;
    if (!self) throw OperationCanceled();
    self->consent_ = allowed;
}

void MobileAdsComponentSystem::Init() {
    if (wasCalledInit_) return;
    wasCalledInit_ = true;
    sdk_ = Services::GetService<Engine::IAdNetworkSdk>();
    orderInterstitial_.emplace("Interstitial");
    orderRewarded_.emplace("Rewarded");
    sdk_->SetIosAppPauseOnBackground(true);
    Engine::AdRequestConfiguration configuration;
    configuration.testDeviceIds.push_back("SIMULATOR");
    for (auto& id : adsConfig_->TestDeviceIds()) configuration.testDeviceIds.push_back(std::move(id));
    sdk_->SetRequestConfiguration(std::move(configuration));
    std::weak_ptr<Engine::IAdNetworkSdk> sdk = sdk_;
    Engine::Ref<MobileAdsComponentSystem> self(this);
    sdk_->Initialize([sdk, self](std::vector<Engine::AdapterStatus> statuses) {
        if (auto main = sdk.lock())
            main->RunOnMainThread([self, statuses = std::move(statuses)] {
                if (!self) return;
                // Update prepares no ad before this is set, so requests start only after the SDK
                // has answered.
                self->isInited_ = true;
                Debug::Log(fmt::format("[{}] Initialized", FullName));
                for (const auto& status : statuses) {
                    Debug::Log(fmt::format("[{}] Initialized ({} - {} - {})", FullName, status.name,
                                           status.state, status.description));
                }
            });
    });
}

Engine::AdRequest MobileAdsComponentSystem::CreateAdRequest() const {
    Engine::AdRequest request;
    // True only for a recorded refusal; PreInitAsync stores the answer before Init runs, so a
    // request from Update has one to read.
    request.nonPersonalized = consent_.has_value() && !*consent_;
    return request;
}

// Makes a callback for the SDK that hands action to RunOnMainThread and runs it only if the
// component is still there. If the SDK itself has gone, the call does nothing.
std::function<void()> MobileAdsComponentSystem::OnMain(
    std::function<void(MobileAdsComponentSystem&)> action) {
    Engine::Ref<MobileAdsComponentSystem> self(this);
    return [sdk = std::weak_ptr<Engine::IAdNetworkSdk>(sdk_), self, action = std::move(action)] {
        if (auto main = sdk.lock())
            main->RunOnMainThread([self, action] {
                if (self) action(*self);
            });
    };
}

void MobileAdsComponentSystem::Update() {
    if (!isInited_ || !orderInterstitial_ || !orderRewarded_) return;
    const auto dt = static_cast<float>(Engine::Time::Clock().UnscaledDeltaTime());
    orderInterstitial_->Tick(dt);
    orderRewarded_->Tick(dt);
    Prepare(false);
    Prepare(true);
}

// Starts a load of one kind unless its order is still valid. The held ad is destroyed before the
// new request, so at most one ad of each kind is kept, and the answer comes back through OnLoaded.
void MobileAdsComponentSystem::Prepare(bool rewarded) {
    RequestOrder& order = rewarded ? *orderRewarded_ : *orderInterstitial_;
    if (order.IsValid()) return;
    const auto unitId = rewarded ? adsConfig_->RewardedId() : adsConfig_->InterstitialId();
    if (!unitId) {
        // Nothing serves this build: look again as after the longest wait.
        Debug::LogError(fmt::format("[{}] No {} unit for this build.", FullName, order.AdsType()));
        // Takes the load-error path, so a missing unit gathers repeats and sets the timer like a
        // failed request.
        order.HandleLoadAdError(0, "config", "No unit for this build.");
        return;
    }
    order.Prepare();
    auto& held = rewarded ? rewardedVideoAd_ : interstitialAd_;
    if (held) {
        held->Destroy();
        held.reset();
    }
    Debug::Log(fmt::format("[{}] new {}Ad({})", FullName, rewarded ? "Rewarded" : "Interstitial", *unitId));
    std::weak_ptr<Engine::IAdNetworkSdk> sdk = sdk_;
    Engine::Ref<MobileAdsComponentSystem> self(this);
    Engine::FullScreenAdLoaded done = [sdk, self, rewarded](std::shared_ptr<Engine::IFullScreenAd> ad,
                                                            std::optional<Engine::AdError> error) {
        if (auto main = sdk.lock())
            main->RunOnMainThread([self, rewarded, ad, error] {
                if (self) {
                    self->OnLoaded(rewarded, ad, error);
                } else if (ad) {
                    // No component is left to hold this ad, so it is destroyed here.
                    ad->Destroy();
                }
            });
    };
    if (rewarded)
        sdk_->LoadRewarded(*unitId, CreateAdRequest(), std::move(done));
    else
        sdk_->LoadInterstitial(*unitId, CreateAdRequest(), std::move(done));
}

void MobileAdsComponentSystem::OnLoaded(bool rewarded, std::shared_ptr<Engine::IFullScreenAd> ad,
                                        std::optional<Engine::AdError> error) {
    RequestOrder& order = rewarded ? *orderRewarded_ : *orderInterstitial_;
    const char* kind = rewarded ? "Rewarded" : "Interstitial";
    // An ad that comes with an error counts as failed and is destroyed; an answer with neither
    // gets a reason with code 0, so that HandleLoadAdError has something to record.
    if (!ad || error) {
        const Engine::AdError reason = error.value_or(Engine::AdError{0, "sdk", "No ad and no error."});
        Debug::LogError(fmt::format("{} ad failed to load{}", kind, reason.ToString()));
        if (ad) ad->Destroy();
        order.HandleLoadAdError(reason.code, reason.domain, reason.message);
        return;
    }
    Debug::Log(fmt::format("{} ad loaded !!{}", kind, ad->ResponseInfo()));
    (rewarded ? rewardedVideoAd_ : interstitialAd_) = ad;
    // The ad is stored first, because the event handlers act only for the ad currently held.
    AttachEvents(rewarded, ad);
}

void MobileAdsComponentSystem::AttachEvents(bool rewarded, const std::shared_ptr<Engine::IFullScreenAd>& ad) {
    // A late event of an ad no longer held (dropped after a time-out) changes nothing.
    const Engine::IFullScreenAd* key = ad.get();
    // The pointer is compared and not followed, so it may outlive its ad; capturing the shared_ptr
    // instead would let the ad's own events keep it alive.
    auto held = [key, rewarded](MobileAdsComponentSystem& self) {
        return (rewarded ? self.rewardedVideoAd_ : self.interstitialAd_).get() == key;
    };
    Engine::AdEvents events;
    auto paid = OnMain([held, rewarded](MobileAdsComponentSystem& self) {
        if (held(self)) (rewarded ? *self.orderRewarded_ : *self.orderInterstitial_).HandleSuccessLoad();
    });
    events.paid = [paid](Engine::AdValue) { paid(); };
    Engine::Ref<MobileAdsComponentSystem> self(this);
    // Built by hand because OnMain's action takes no further argument and this one must carry the
    // error.
    events.failed = [sdk = std::weak_ptr<Engine::IAdNetworkSdk>(sdk_), self, held,
                     rewarded](Engine::AdError error) {
        if (auto main = sdk.lock())
            main->RunOnMainThread([self, held, rewarded, error] {
                if (!self || !held(*self)) return;
                if (rewarded) {
                    self->isRewardError_ = true;
                    self->isShowingRewarded_ = false;
                    self->orderRewarded_->HandleShowAdError(error.code, error.domain, error.message);
                } else {
                    self->isShowingInterstitial_ = false;
                    self->orderInterstitial_->HandleShowAdError(error.code, error.domain, error.message);
                }
            });
    };
    events.closed = OnMain([held, rewarded](MobileAdsComponentSystem& self) {
        if (!held(self)) return;
        if (rewarded) {
            self.isShowingRewarded_ = false;
            self.orderRewarded_->HandleSuccessShow();
            // Counts a closed video whether or not its reward was earned; a failed or timed-out
            // show adds nothing.
            ++self.ScenarioShows[self.rewardedScenario_];
        } else {
            self.isShowingInterstitial_ = false;
            self.orderInterstitial_->HandleSuccessShow();
            // DoesScenarioAllowInterstitial checks this same scenario, so a closed interstitial
            // uses up one show of its capping.
            ++self.ScenarioShows[AdScenarioType::scenarioPopupMap];
        }
    });
    ad->SetEvents(std::move(events));
}

bool MobileAdsComponentSystem::IsInterstitialAvailable() {
    return interstitialAd_ && interstitialAd_->CanShowAd() && !isShowingInterstitial_;
}

bool MobileAdsComponentSystem::IsRewardedAvailable() {
    return rewardedVideoAd_ && rewardedVideoAd_->CanShowAd() && !isShowingRewarded_;
}

bool MobileAdsComponentSystem::Allows(AdScenarioType type, bool loaded) {
    // Asks whether consent has been answered, not what the answer was: a refusal still allows ads,
    // which CreateAdRequest then marks as non-personalized.
    if (!consent_ || !isInited_ || !AdsData) return false;
    // With a capping of 3, two shows so far still pass and a third stops the next offer.
    return AdScenarioPolicy::Check(*AdsData, type, ScenarioShows).Allowed() && loaded;
}

bool MobileAdsComponentSystem::DoesScenarioAllowInterstitial() {
    return Allows(AdScenarioType::scenarioPopupMap, IsInterstitialAvailable());
}

bool MobileAdsComponentSystem::DoesScenarioAllowRewarded(AdScenarioType scenarioType) {
    return Allows(scenarioType, IsRewardedAvailable());
}

BaseAdsComponentSystem::ScenarioCapping MobileAdsComponentSystem::Capping(AdScenarioType type) {
    ScenarioCapping capping;
    capping.Scenario = type;
    if (!AdsData) return capping;
    const auto answer = AdScenarioPolicy::Check(*AdsData, type, ScenarioShows);
    capping.HasRemoteData = answer.scenario != nullptr;
    capping.ShowIndex = answer.shows;
    capping.ShowCapping = answer.scenario ? answer.scenario->capping : 0;
    return capping;
}

BaseAdsComponentSystem::ScenarioCapping MobileAdsComponentSystem::GetInterstitialCapping() {
    return Capping(AdScenarioType::scenarioPopupMap);
}

BaseAdsComponentSystem::ScenarioCapping MobileAdsComponentSystem::GetRewardedCapping(
    AdScenarioType scenarioType) {
    return Capping(scenarioType);
}

void MobileAdsComponentSystem::ShowInterstitial() {
    // IsInterstitialAvailable would not do here: ShowInterstitialAsync has already raised
    // isShowingInterstitial_, so it would answer false.
    if (!interstitialAd_ || !interstitialAd_->CanShowAd()) {
        Debug::LogWarning(fmt::format("[{}] No interstitial ready to show.", Name));
        isShowingInterstitial_ = false;
        return;
    }
    interstitialAd_->Show();
}

void MobileAdsComponentSystem::ShowRewarded(AdScenarioType scenario) {
    if (!rewardedVideoAd_ || !rewardedVideoAd_->CanShowAd()) {
        Debug::LogWarning(fmt::format("[{}] No rewarded video ready to show.", Name));
        isRewardError_ = true;
        isShowingRewarded_ = false;
        return;
    }
    rewardedScenario_ = scenario;
    const Engine::IFullScreenAd* key = rewardedVideoAd_.get();
    auto earned = OnMain([key](MobileAdsComponentSystem& self) {
        // The ad may have been dropped by a time-out before the reward reaches the main thread;
        // its reward is then ignored.
        if (self.rewardedVideoAd_.get() == key) self.isRewardComplete_ = true;
    });
    // The reward's own amount and type are the network's; the scenario says what is granted.
    rewardedVideoAd_->Show([earned](Engine::AdReward) { earned(); });
}

// Destroys the ad that never reported its end and forgets it, so its late events fail the held
// test in AttachEvents.
void MobileAdsComponentSystem::OnShowTimedOut(bool rewarded) {
    auto& held = rewarded ? rewardedVideoAd_ : interstitialAd_;
    if (held) {
        held->Destroy();
        held.reset();
    }
    RequestOrder* order = rewarded ? (orderRewarded_ ? &*orderRewarded_ : nullptr)
                                   : (orderInterstitial_ ? &*orderInterstitial_ : nullptr);
    if (order) order->Release();
}

}  // namespace Vexo
