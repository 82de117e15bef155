#pragma once

#include <string>

namespace Vexo {

// The kinds of build, as a set of flags; per-build configuration entries are picked by it.
enum class BuildType : int {
    Editor = 1,
    Internal = 2,
    Test = 4,
    Production = 8,
    FacebookReview = 16,
};

constexpr BuildType operator|(BuildType a, BuildType b) {
    return static_cast<BuildType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr BuildType operator&(BuildType a, BuildType b) {
    return static_cast<BuildType>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr bool HasFlag(BuildType value, BuildType flag) {
    return (value & flag) == flag;
}

// The names of the set flags joined by ", " ("Production", "Editor, Test"); the number when
// no known flag matches.
std::string ToString(BuildType value);

}  // namespace Vexo
