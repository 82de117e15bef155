/*
 * Finds the ad scenario for a scenario type or a bonus and tells whether it is available. A bonus
 * is first mapped to a scenario type, then looked up in AdSettings like the rest, so both forms
 * share one search.
 */
#include "game/Models/AdSharedData.h"

namespace Vexo {

std::shared_ptr<AdScenario> AdSharedData::GetAdScenarioByType(AdScenarioType type) const {
    if (!AdSettings) return nullptr;
    for (const auto& scenario : *AdSettings) {
        // Null entries in the list are passed over.
        if (scenario && scenario->GetScenarioType() == type) return scenario;
    }
    return nullptr;
}

AdScenarioType AdSharedData::GetBonusAdScenarioType(BonusType bonusType) {
    switch (bonusType) {
        case BonusType::Definition:
            return AdScenarioType::scenarioPopupBonusDefinition;
        case BonusType::Letter:
            return AdScenarioType::scenarioPopupBonusLetter;
        case BonusType::Bomb:
            return AdScenarioType::scenarioPopupBonusBomb;
        default:
            return AdScenarioType::unknown;
    }
}

std::shared_ptr<AdScenario> AdSharedData::GetBonusAdScenario(BonusType bonusType) const {
    return GetAdScenarioByType(GetBonusAdScenarioType(bonusType));
}

bool AdSharedData::IsAvailable(AdScenarioType type) const {
    const auto scenario = GetAdScenarioByType(type);
    // Without settings or a matching scenario the answer is false.
    return scenario && scenario->IsAvailable();
}

bool AdSharedData::IsAvailable(BonusType bonusType) const {
    return IsAvailable(GetBonusAdScenarioType(bonusType));
}

}  // namespace Vexo
