#pragma once

#include <string_view>

namespace Vexo {

enum class LevelType { Unknown = 0, Step1 = 1, Step2 = 2, Mission = 3 };

// The member's name, as log lines write it.
constexpr std::string_view ToString(LevelType type) {
    switch (type) {
        case LevelType::Step1:
            return "Step1";
        case LevelType::Step2:
            return "Step2";
        case LevelType::Mission:
            return "Mission";
        case LevelType::Unknown:
        default:
            return "Unknown";
    }
}

}  // namespace Vexo
