#pragma once

#include <string>
#include <string_view>

namespace Vexo {

// Level ids are "level_" followed by the level number.
class LevelNumHelper {
public:
    // The number after the last "_" (the whole id without one); 0 when that is not a number.
    static int GetLevelNum(std::string_view levelId);
    static std::string CreateLevelId(int levelNum);
    static std::string CreateNextLevelId(std::string_view currentLevelId);
};

}  // namespace Vexo
