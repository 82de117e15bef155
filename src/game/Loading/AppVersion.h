#pragma once

#include <array>
#include <compare>
#include <string_view>

namespace Vexo {

// A version text of two to four components, "major.minor[.build[.revision]]", each a decimal
// integer from 0 to 2147483647 (blanks around it and a leading plus sign allowed). A missing
// build or revision counts as -1, so "1.2" is older than "1.2.0".
class AppVersion {
public:
    // Throws std::invalid_argument, naming what is wrong, for any other text.
    static AppVersion Parse(std::string_view text);

    friend auto operator<=>(const AppVersion&, const AppVersion&) = default;

private:
    std::array<long long, 4> components_{-1, -1, -1, -1};
};

}  // namespace Vexo
