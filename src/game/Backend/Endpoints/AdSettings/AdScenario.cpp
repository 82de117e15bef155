/*
 * Chooses which ad rule answers for a scenario and turns its text fields into enums. The rules sit
 * in one process-wide holder that SetAdsRules replaces for all scenarios.
 */
#include "game/Backend/Endpoints/AdSettings/AdScenario.h"

#include <utility>

namespace Vexo {

namespace {

AdScenario::AdsRules& Rules() {
    static AdScenario::AdsRules rules;
    return rules;
}

}  // namespace

void AdScenario::SetAdsRules(AdsRules rules) {
    Rules() = std::move(rules);
}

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
    const auto& rules = Rules();
    // The map popup asks the interstitial rule; other types, unknown included, ask the rewarded
    // one. A rule left empty answers false without being called.
    if (type == AdScenarioType::scenarioPopupMap) return rules.AllowInterstitial && rules.AllowInterstitial();
    return rules.AllowRewarded && rules.AllowRewarded(type);
}

}  // namespace Vexo
