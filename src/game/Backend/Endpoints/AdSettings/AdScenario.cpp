#include "game/Backend/Endpoints/AdSettings/AdScenario.h"

#include "game/Framework/Ads/IAdsSystem.h"
#include "game/Framework/Services.h"

namespace Vexo {

AdScenarioType AdScenario::GetScenarioType() {
    if (type_ != AdScenarioType::unknown) return type_;
    // A failed parse is tried again next time; it stays unknown meanwhile.
    if (const auto parsed = ParseAdScenarioType(scenario)) type_ = *parsed;
    return type_;
}

BonusType AdScenario::GetBonusType() const {
    if (bonus == "letter") return BonusType::Letter;
    if (bonus == "bomb") return BonusType::Bomb;
    if (bonus == "definition") return BonusType::Definition;
    return BonusType::None;
}

bool AdScenario::IsAvailable() {
    const auto type = GetScenarioType();
    const auto ads = Services::GetService<IAdsSystem>();
    if (type == AdScenarioType::scenarioPopupMap) return ads->DoesScenarioAllowInterstitial();
    return ads->DoesScenarioAllowRewarded(type);
}

}  // namespace Vexo
