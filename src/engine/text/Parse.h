#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Vexo::Engine {

// Number parsing with the game's rules, always in the C locale: optional blanks (space, tab,
// CR, LF, VT, FF) around the number, one optional sign, then digits. Anything else fails:
// no digits, trailing junk, inner blanks, overflow of the target type. Never throws.
std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseInt64(std::string_view text);

// Decimal floating point: blanks, an optional sign, digits with an optional '.' fraction and an
// optional exponent ("1.5", "-.25", "3e-2"), also "inf"/"infinity"/"nan". A value out of the
// type's range fails; a comma is never a decimal separator.
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);

// Booleans print as the game has always written them.
constexpr std::string_view BoolText(bool value) {
    return value ? "True" : "False";
}

}  // namespace Vexo::Engine
