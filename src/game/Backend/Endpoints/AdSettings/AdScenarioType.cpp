/*
 * Converts between ad scenario types and their text by a linear search of one name table, which
 * both directions share.
 */
#include "game/Backend/Endpoints/AdSettings/AdScenarioType.h"

#include <array>
#include <utility>

#include "engine/text/Parse.h"

namespace Vexo {

namespace {

// The size is written out, so a new enum member needs a row here and a larger count.
constexpr std::array<std::pair<AdScenarioType, std::string_view>, 10> Names{{
    {AdScenarioType::unknown, "unknown"},
    {AdScenarioType::scenarioNomoreQuestionIngame, "scenarioNomoreQuestionIngame"},
    {AdScenarioType::scenarioNomoreQuestionInMap, "scenarioNomoreQuestionInMap"},
    {AdScenarioType::scenarioMission, "scenarioMission"},
    {AdScenarioType::scenarioBonus, "scenarioBonus"},
    {AdScenarioType::scenarioTimeoutStep2, "scenarioTimeoutStep2"},
    {AdScenarioType::scenarioPopupBonusBomb, "scenarioPopupBonusBomb"},
    {AdScenarioType::scenarioPopupBonusLetter, "scenarioPopupBonusLetter"},
    {AdScenarioType::scenarioPopupBonusDefinition, "scenarioPopupBonusDefinition"},
    {AdScenarioType::scenarioPopupMap, "scenarioPopupMap"},
}};

}  // namespace

std::optional<AdScenarioType> ParseAdScenarioType(std::string_view text) {
    for (const auto& [type, name] : Names) {
        if (name == text) return type;
    }
    // Names are tried first, then numbers. The cast has no range check: "9" gives
    // scenarioPopupMap, while "42" gives a value outside the table, which ToString answers with
    // "unknown".
    if (const auto number = Engine::TryParseInt(text)) return static_cast<AdScenarioType>(*number);
    return std::nullopt;
}

std::string_view ToString(AdScenarioType type) {
    for (const auto& [member, name] : Names) {
        if (member == type) return name;
    }
    return "unknown";
}

}  // namespace Vexo
