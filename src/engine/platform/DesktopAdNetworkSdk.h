#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/IAdNetworkSdk.h"
#include "engine/platform/PlatformStandInsConfig.h"

namespace Vexo::Engine {

// Shows a full-screen ad card of the game's own. `rewardEarned` runs when the countdown has
// ended (rewarded videos), `closed` when the player closes the card; both on the main loop.
class IAdCardPresenter {
public:
    struct Card {
        bool rewarded = false;
        double countdownSeconds = 5.0;
    };

    virtual ~IAdCardPresenter() = default;
    // Answers what takes the card away unheard (its ad was destroyed meanwhile).
    virtual std::function<void()> Present(Card card, std::function<void()> rewardEarned,
                                          std::function<void()> closed) = 0;
};

// Stand-in: an ad network whose every ad is a card of the game's own. Each unit answers as
// PlatformStandInsConfig::Ads says (an ad or an error after a delay; a show that closes,
// fails or never answers; what an impression earns). Without a presenter a shown ad closes by
// itself when its countdown ends.
class DesktopAdNetworkSdk final : public IAdNetworkSdk {
public:
    explicit DesktopAdNetworkSdk(PlatformStandInsConfig::Ads config);
    ~DesktopAdNetworkSdk() override;

    void SetRaiseAdEventsOnMainThread(bool value) override;
    void SetIosAppPauseOnBackground(bool value) override { iosPause_ = value; }
    void SetRequestConfiguration(AdRequestConfiguration configuration) override;
    void Initialize(std::function<void(std::vector<AdapterStatus>)> done) override;
    void LoadInterstitial(const std::string& unitId, const AdRequest& request,
                          FullScreenAdLoaded done) override;
    void LoadRewarded(const std::string& unitId, const AdRequest& request, FullScreenAdLoaded done) override;
    std::shared_ptr<IBannerView> CreateBannerView(const std::string& unitId,
                                                  BannerPosition position) override;
    void RunOnMainThread(std::function<void()> action) override;

    PlatformStandInsConfig::Ads& Config();
    void SetPresenter(std::shared_ptr<IAdCardPresenter> presenter);

    struct LoadCall {
        std::string unitId;
        bool rewarded = false;
        AdRequest request;
    };
    const std::vector<LoadCall>& Loads() const { return loads_; }
    int Inits() const { return inits_; }
    int Shows() const;
    int Destroyed() const;
    bool MainThreadEvents() const;
    bool IosPause() const { return iosPause_; }
    const AdRequestConfiguration& RequestConfiguration() const { return requestConfiguration_; }

    // What the stand-in's ads share with it (they may outlive it).
    struct Shared;

private:
    void Load(const std::string& unitId, const AdRequest& request, bool rewarded, FullScreenAdLoaded done);

    std::shared_ptr<Shared> shared_;
    bool iosPause_ = false;
    AdRequestConfiguration requestConfiguration_;
    std::vector<LoadCall> loads_;
    int inits_ = 0;
};

}  // namespace Vexo::Engine
