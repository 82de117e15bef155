/*
 * Turns a set of build flags into text by walking a table of names and collecting the bits that
 * found one.
 */
#include "game/Configs/BuildType.h"

#include <array>
#include <string_view>
#include <utility>

namespace Vexo {

std::string ToString(BuildType value) {
    static constexpr std::array<std::pair<BuildType, std::string_view>, 5> names = {{
        {BuildType::Editor, "Editor"},
        {BuildType::Internal, "Internal"},
        {BuildType::Test, "Test"},
        {BuildType::Production, "Production"},
        {BuildType::FacebookReview, "FacebookReview"},
    }};
    std::string text;
    int matched = 0;
    for (const auto& [flag, name] : names) {
        if (!HasFlag(value, flag)) continue;
        if (!text.empty()) text += ", ";
        text += name;
        matched |= static_cast<int>(flag);
    }
    // One unknown bit turns the whole text into a number: 5 gives "Editor, Test", but 33 gives
    // "33", and 0 gives "0".
    if (text.empty() || matched != static_cast<int>(value)) return std::to_string(static_cast<int>(value));
    return text;
}

}  // namespace Vexo
