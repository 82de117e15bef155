#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/text/Parse.h"
#include "engine/text/Utf.h"

namespace Vexo::Engine {
namespace {

TEST(Utf, RoundTripsEveryPlane) {
    const std::string text = "A\u00e9\u20ac\U0001F600z";  // 1, 2, 3 and 4 UTF-8 bytes
    const std::u16string wide = Utf8ToUtf16(text);
    EXPECT_EQ(wide, u"A\u00e9\u20ac\U0001F600z");
    EXPECT_EQ(wide.size(), 6u);  // the emoji is two code units
    EXPECT_EQ(Utf16ToUtf8(wide), text);
}

TEST(Utf, MalformedInputBecomesReplacementCharacters) {
    struct Case {
        std::string input;
        std::u16string expected;
    };
    const Case cases[] = {
        {"a\xff"
         "b",
         u"a\uFFFDb"},          // a byte that never starts a sequence
        {"a\xc3", u"a\uFFFD"},  // truncated at the end
        {"\xc3"
         "b",
         u"\uFFFDb"},                     // continuation missing: keep the next character
        {"\xc0\xaf", u"\uFFFD"},          // overlong '/'
        {"\xed\xa0\x80", u"\uFFFD"},      // an encoded surrogate
        {"\xf4\x90\x80\x80", u"\uFFFD"},  // beyond U+10FFFF
        {"\x80\x80", u"\uFFFD\uFFFD"},    // stray continuations
    };
    for (const auto& c : cases) EXPECT_EQ(Utf8ToUtf16(c.input), c.expected) << c.input.size();
    // A lone surrogate cannot be written as UTF-8.
    EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t{0xD800}) + u"x"), "\xef\xbf\xbdx");
    EXPECT_EQ(Utf16ToUtf8(u"x" + std::u16string(1, char16_t{0xDC00})), "x\xef\xbf\xbd");
}

TEST(Utf, UpperCaseIsInvariantAndPerCodeUnit) {
    EXPECT_EQ(ToUpperInvariant(u"\u00e9t\u00e9 \u00e0 no\u00ebl, \u0153uvre \u00e7a"),
              u"\u00c9T\u00c9 \u00c0 NO\u00cbL, \u0152UVRE \u00c7A");
    EXPECT_EQ(ToUpperInvariant(std::string("caf\u00e9 123")), "CAF\u00c9 123");
    // No special casing: the sharp s keeps its length, the Greek final sigma maps simply.
    EXPECT_EQ(ToUpperInvariant(u'\u00df'), u'\u00df');
    EXPECT_EQ(ToUpperInvariant(u'\u03c2'), u'\u03a3');
    EXPECT_EQ(ToUpperInvariant(u'\u00ff'), u'\u0178');
    EXPECT_EQ(ToUpperInvariant(u'\u0101'), u'\u0100');  // alternating upper/lower pairs
    EXPECT_EQ(ToUpperInvariant(u'\u0100'), u'\u0100');
    EXPECT_EQ(ToUpperInvariant(u'\u1f80'), u'\u1f88');  // simple mapping, not the two-letter full one
    // Already upper, digits, punctuation and surrogate halves stay.
    EXPECT_EQ(ToUpperInvariant(u"ABC-09_!"), u"ABC-09_!");
    const std::u16string emoji = u"\U0001F600";
    EXPECT_EQ(ToUpperInvariant(emoji), emoji);
}

TEST(Parse, IntegerRules) {
    struct Case {
        const char* text;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {"0", 0},
        {"42", 42},
        {"+42", 42},
        {"-42", -42},
        {"  7\t", 7},
        {"\n-3\r\n", -3},
        {"007", 7},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {"12a", std::nullopt},
        {"1 2", std::nullopt},
        {"1.0", std::nullopt},
        {"0x10", std::nullopt},
        {"1e3", std::nullopt},
        {"\u0661", std::nullopt},  // Arabic-Indic digit one
    };
    for (const auto& c : cases) EXPECT_EQ(TryParseInt(c.text), c.expected) << '"' << c.text << '"';

    EXPECT_EQ(TryParseInt64("9223372036854775807"), INT64_MAX);
    EXPECT_EQ(TryParseInt64("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(TryParseInt64("9223372036854775808"), std::nullopt);
    EXPECT_EQ(TryParseInt64(" 3000000000 "), 3000000000LL);
}

TEST(Parse, FloatRulesUseTheCLocale) {
    struct Case {
        const char* text;
        std::optional<double> expected;
    };
    const Case cases[] = {
        {"1.5", 1.5},
        {" -0.25 ", -0.25},
        {"+2", 2.0},
        {".5", 0.5},
        {"3e2", 300.0},
        {"1E-1", 0.1},
        {"1,5", std::nullopt},
        {"1.5x", std::nullopt},
        {"", std::nullopt},
        {"--1", std::nullopt},
        {"+-1", std::nullopt},
        {"0x1p3", std::nullopt},
        {"1e400", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(TryParseDouble(c.text), c.expected) << '"' << c.text << '"';
    EXPECT_EQ(TryParseFloat("0.1"), 0.1f);
    EXPECT_EQ(TryParseFloat("1e39"), std::nullopt);  // beyond single precision
    EXPECT_EQ(BoolText(true), "True");
    EXPECT_EQ(BoolText(false), "False");
}

}  // namespace
}  // namespace Vexo::Engine
