#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/IAdNetworkSdk.h"
#include "game/Framework/Ads/AdScenarioPolicy.h"
#include "game/Framework/Ads/BaseAdsComponentSystem.h"
#include "game/Framework/Ads/MobileAdsConfig.h"
#include "game/Models/AdSharedData.h"

namespace Vexo {

// The ads service over the ad network's SDK, a component on a scene object that survives
// scene loads. Once the SDK has started it keeps one interstitial and one rewarded video
// loaded, each kind through its own pipeline that waits longer after each repeat of the same
// load error. Every SDK answer and event is handed to the main loop before it touches state.
//
// A scenario may show when the player has answered the tracking question, the SDK has started,
// the backend sent an active scenario of that type whose shows this launch are below its
// capping, and an ad of that kind is loaded.
class MobileAdsComponentSystem final
    : public Engine::ComponentOf<MobileAdsComponentSystem, BaseAdsComponentSystem> {
public:
    static constexpr std::string_view Name = "MobileAdsComponentSystem";
    static constexpr std::string_view FullName = "Vexo.MobileAdsComponentSystem";
    static constexpr std::string_view ObjectName = "[MobileAdsComponentSystem]";

    // One loading pipeline of one ad kind.
    class RequestOrder {
    public:
        static constexpr float requestDelayTimes[] = {3.0f, 10.0f, 60.0f, 300.0f};
        static constexpr int exceptionalAmountOfRepeats = 3;

        struct Error {
            int Code = 0;
            std::string Domain;
            std::string Message;
            int Repeats = 0;

            // Equal code and domain; the message does not count.
            static bool AreTheSame(const std::optional<Error>& a, const std::optional<Error>& b);
        };

        explicit RequestOrder(std::string adsType) : adsType_(std::move(adsType)) {}

        void Tick(float dt) { timer_ -= dt; }
        // Busy, or still waiting after a failure.
        bool IsValid() const { return isBusy_ || timer_ > 0.0f; }
        void Prepare() { isBusy_ = true; }
        void HandleSuccessLoad() { loadError_.reset(); }
        void HandleSuccessShow() {
            showError_.reset();
            isBusy_ = false;
        }
        void HandleLoadAdError(int code, const std::string& domain, const std::string& message);
        void HandleShowAdError(int code, const std::string& domain, const std::string& message);
        // Frees the pipeline for a fresh load at the next frame.
        void Release() { isBusy_ = false; }

        const std::string& AdsType() const { return adsType_; }
        const std::optional<Error>& LoadError() const { return loadError_; }
        const std::optional<Error>& ShowError() const { return showError_; }
        float Timer() const { return timer_; }
        bool IsBusy() const { return isBusy_; }

    private:
        // Counts `error` against `last` and logs it; answers the repeats.
        int Record(std::optional<Error>& last, Error error, std::string_view kind);

        std::string adsType_;
        std::optional<Error> loadError_;
        std::optional<Error> showError_;
        float timer_ = 0.0f;
        bool isBusy_ = false;
    };

    MobileAdsComponentSystem();
    MobileAdsComponentSystem(const MobileAdsComponentSystem&) = default;

    // Made on first use; the same component afterwards while its object lives.
    static MobileAdsComponentSystem& Instance();

    bool DoesScenarioAllowInterstitial() override;
    bool DoesScenarioAllowRewarded(AdScenarioType scenarioType) override;
    ScenarioCapping GetInterstitialCapping() override;
    ScenarioCapping GetRewardedCapping(AdScenarioType scenarioType) override;
    bool IsInterstitialAvailable() override;
    bool IsRewardedAvailable() override;

    // A plain request; non-personalised once the player refused tracking.
    Engine::AdRequest CreateAdRequest() const;

    void Update() override;

    std::shared_ptr<AdSharedData> AdsData;
    ScenarioShowCounts ScenarioShows;

    const RequestOrder* OrderInterstitial() const {
        return orderInterstitial_ ? &*orderInterstitial_ : nullptr;
    }
    const RequestOrder* OrderRewarded() const { return orderRewarded_ ? &*orderRewarded_ : nullptr; }
    bool HoldsInterstitial() const { return interstitialAd_ != nullptr; }
    bool HoldsRewarded() const { return rewardedVideoAd_ != nullptr; }

protected:
    Task<void> PreInitAsync() override;
    void Init() override;
    void ShowInterstitial() override;
    void ShowRewarded(AdScenarioType scenario) override;
    void OnShowTimedOut(bool rewarded) override;

private:
    bool Allows(AdScenarioType type, bool loaded);
    ScenarioCapping Capping(AdScenarioType type);
    void Prepare(bool rewarded);
    void OnLoaded(bool rewarded, std::shared_ptr<Engine::IFullScreenAd> ad,
                  std::optional<Engine::AdError> error);
    void AttachEvents(bool rewarded, const std::shared_ptr<Engine::IFullScreenAd>& ad);
    // Runs `action` on the main loop through the SDK's executor, while this component lives.
    std::function<void()> OnMain(std::function<void(MobileAdsComponentSystem&)> action);

    std::shared_ptr<MobileAdsConfig> adsConfig_;
    std::shared_ptr<Engine::IAdNetworkSdk> sdk_;
    std::shared_ptr<Engine::IFullScreenAd> interstitialAd_;
    std::shared_ptr<Engine::IFullScreenAd> rewardedVideoAd_;
    bool wasCalledInit_ = false;
    std::optional<RequestOrder> orderInterstitial_;
    std::optional<RequestOrder> orderRewarded_;
    // The launch's tracking answer; none until it came.
    std::optional<bool> consent_;
    AdScenarioType rewardedScenario_ = AdScenarioType::unknown;
};

}  // namespace Vexo
