#pragma once

#include <optional>
#include <string_view>

namespace Vexo {

enum class AdScenarioType {
    unknown = 0,
    scenarioNomoreQuestionIngame = 1,
    scenarioNomoreQuestionInMap = 2,
    scenarioMission = 3,
    scenarioBonus = 4,
    scenarioTimeoutStep2 = 5,
    scenarioPopupBonusBomb = 6,
    scenarioPopupBonusLetter = 7,
    scenarioPopupBonusDefinition = 8,
    scenarioPopupMap = 9,
};

// A member's exact name, or any number; none otherwise.
std::optional<AdScenarioType> ParseAdScenarioType(std::string_view text);
std::string_view ToString(AdScenarioType type);

}  // namespace Vexo
