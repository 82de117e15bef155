/*
 * Parses integers and floating-point numbers through two templates that the public functions
 * instantiate for their types. Both trim blanks and take one sign themselves, then accept the rest
 * only if the whole of it is a number. Failure comes back as an empty optional.
 */
#include "engine/text/Parse.h"

#include <charconv>
#include <limits>
#include <system_error>

namespace Vexo::Engine {
namespace {

bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

template <class Int>
std::optional<Int> ParseInteger(std::string_view text) {
    text = TrimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    // Accumulate towards the negative side so that the type's minimum parses too.
    Int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        const Int digit = static_cast<Int>(c - '0');
        // Tests before multiplying, since signed overflow is undefined. For a 32-bit int at
        // -214748364, digit 8 gives the limit -214748364 and passes, reaching -2147483648; digit 9
        // gives -214748363 and fails.
        if (value < (std::numeric_limits<Int>::min() + digit) / 10) return std::nullopt;
        value = static_cast<Int>(value * 10 - digit);
    }
    if (negative) return value;
    // Without a minus sign, "2147483648" ends up as the 32-bit minimum, which has no positive
    // counterpart to return.
    if (value == std::numeric_limits<Int>::min()) return std::nullopt;
    return static_cast<Int>(-value);
}

template <class Float>
std::optional<Float> ParseFloating(std::string_view text) {
    text = TrimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // from_chars would take a second sign; the game's parse does not.
    if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
    Float value{};
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // from_chars stops at the first character it cannot use, so "1,5" reads as 1 with the end at
    // the comma; comparing the end rejects it.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return negative ? -value : value;
}

}  // namespace

std::optional<int> TryParseInt(std::string_view text) {
    return ParseInteger<int>(text);
}
std::optional<std::int64_t> TryParseInt64(std::string_view text) {
    return ParseInteger<std::int64_t>(text);
}
std::optional<float> TryParseFloat(std::string_view text) {
    return ParseFloating<float>(text);
}
std::optional<double> TryParseDouble(std::string_view text) {
    return ParseFloating<double>(text);
}

}  // namespace Vexo::Engine
