#include "game/Models/LevelNumHelper.h"

#include <fmt/format.h>

#include <limits>

#include "engine/text/Parse.h"

namespace Vexo {

int LevelNumHelper::GetLevelNum(std::string_view levelId) {
    const auto underscore = levelId.rfind('_');
    const auto number = underscore == std::string_view::npos ? levelId : levelId.substr(underscore + 1);
    return Engine::TryParseInt(number).value_or(0);
}

std::string LevelNumHelper::CreateLevelId(int levelNum) {
    return fmt::format("level_{}", levelNum);
}

std::string LevelNumHelper::CreateNextLevelId(std::string_view currentLevelId) {
    const int current = GetLevelNum(currentLevelId);
    // The last representable level has no successor; stay on it rather than wrap negative.
    const int next = current == std::numeric_limits<int>::max() ? current : current + 1;
    return CreateLevelId(next);
}

}  // namespace Vexo
