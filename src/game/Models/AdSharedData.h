#pragma once

#include <memory>

#include "game/Backend/Endpoints/AdSettings/AdScenario.h"
#include "game/Models/BonusType.h"

namespace Vexo {

// The backend's ad scenarios for this run and the map's first-interstitial flag.
struct AdSharedData {
    // None until the backend's ad settings arrive.
    std::shared_ptr<Vexo::AdSettings> AdSettings;
    bool IsFirstTimeInterstitial = true;

    // The first scenario of that type in the backend's list; none without settings.
    std::shared_ptr<AdScenario> GetAdScenarioByType(AdScenarioType type) const;
    // Single bonus flags map to their popup scenarios; anything else is unknown.
    static AdScenarioType GetBonusAdScenarioType(BonusType bonusType);
    std::shared_ptr<AdScenario> GetBonusAdScenario(BonusType bonusType) const;
    bool IsAvailable(AdScenarioType type) const;
    bool IsAvailable(BonusType bonusType) const;
};

}  // namespace Vexo
