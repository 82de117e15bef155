/*
 * Turns a dotted version text into four numbers that compare from left to right. Parse splits at
 * the dots, checks the number of pieces and has ParseComponent convert each one, while components
 * that are not given keep their default.
 */
#include "game/Loading/AppVersion.h"

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vexo {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

long long ParseComponent(std::string_view text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    if (begin < end && text[begin] == '+') ++begin;
    // Catches a blank piece, a lone "+" and the middle of "1..2".
    if (begin == end) throw std::invalid_argument("a version component is empty");
    long long value = 0;
    for (std::size_t i = begin; i < end; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') {
            if (c == '-' && i == begin) throw std::invalid_argument("a version component is negative");
            throw std::invalid_argument("a version component is not a number");
        }
        value = value * 10 + (c - '0');
        // Checking after each digit also prevents overflow: the value is at most 2147483647 before
        // the next multiplication, which fits easily in a long long.
        if (value > std::numeric_limits<int>::max())
            throw std::invalid_argument("a version component is larger than 2147483647");
    }
    return value;
}

}  // namespace

AppVersion AppVersion::Parse(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t dot = text.find('.', start);
        parts.push_back(
            text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    // Must come before the loop below, which indexes the four components by piece number.
    if (parts.size() < 2 || parts.size() > 4)
        throw std::invalid_argument("a version has two to four components, not " +
                                    std::to_string(parts.size()));
    AppVersion version;
    for (std::size_t i = 0; i < parts.size(); ++i) version.components_[i] = ParseComponent(parts[i]);
    return version;
}

}  // namespace Vexo
