#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/Framework/Ads/IAdsSystem.h"

namespace Vexo {

// The ads service, a component on a scene object that survives scene loads.
//
// Stand-in: there is no ad SDK and no scenario rule. Its start-up completes at once and it
// never allows an ad.
class MobileAdsComponentSystem final
    : public Engine::ComponentOf<MobileAdsComponentSystem, Engine::Component>,
      public IAdsSystem {
public:
    static constexpr std::string_view Name = "MobileAdsComponentSystem";
    static constexpr std::string_view ObjectName = "[MobileAdsComponentSystem]";

    // Made on first use; the same component afterwards while its object lives.
    static MobileAdsComponentSystem& Instance();

    Task<void> InitAsync() override;
    bool DoesScenarioAllowInterstitial() override { return false; }
    bool DoesScenarioAllowRewarded(AdScenarioType) override { return false; }

    int Inits() const { return inits_; }

private:
    int inits_ = 0;
};

}  // namespace Vexo
