/*
 * Checks how dates turn into text and back: Format against literal strings, and Parse against a
 * table of accepted spellings and a list of rejected ones. A rejected text gives an empty result
 * from TryParse and DateTime::MinValue() from Parse. Since that fallback is itself a valid date,
 * only TryParse can tell a failed read from a text that holds the smallest date.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/time/DateText.h"

namespace Vexo::Engine {
namespace {

TEST(DateText, FormatsInvariantGeneralFormAndDropsFractions) {
    DateTime date = DateTime::FromParts(2024, 3, 7, 14, 5, 9, 999);
    EXPECT_EQ(DateText::Format(date), "03/07/2024 14:05:09");
    EXPECT_EQ(DateText::Format(DateTime::MinValue()), "01/01/0001 00:00:00");
    EXPECT_EQ(DateText::Format(DateTime::MaxValue()), "12/31/9999 23:59:59");
}

// Format drops fractions, so only dates with whole seconds can come back equal.
TEST(DateText, RoundTripsWholeSeconds) {
    for (const DateTime date :
         {DateTime::FromParts(2024, 2, 29, 0, 0, 0), DateTime::FromParts(1999, 12, 31, 23, 59, 59),
          DateTime::FromParts(2026, 1, 1, 12, 0, 1), DateTime::MinValue()}) {
        EXPECT_EQ(DateText::Parse(DateText::Format(date)), date) << DateText::Format(date);
    }
}

TEST(DateText, ReadsTheFormsOthersWrite) {
    struct Case {
        const char* text;
        DateTime expected;
    };
    // Slashed dates read month first unless a four-digit year leads. An offset is subtracted, so
    // 14:05:09+02:00 becomes 12:05:09 and 00:30:00-0100 becomes 01:30:00.
    const Case cases[] = {
        {"03/07/2024 14:05:09", DateTime::FromParts(2024, 3, 7, 14, 5, 9)},
        {"3/7/2024 2:05:09 PM", DateTime::FromParts(2024, 3, 7, 14, 5, 9)},
        {"3/7/2024 12:00 am", DateTime::FromParts(2024, 3, 7, 0, 0, 0)},
        {"03/07/2024", DateTime::FromParts(2024, 3, 7)},
        {"  03/07/2024 14:05  ", DateTime::FromParts(2024, 3, 7, 14, 5, 0)},
        {"3/7/24 14:05:09", DateTime::FromParts(2024, 3, 7, 14, 5, 9)},
        {"2024-03-07", DateTime::FromParts(2024, 3, 7)},
        {"2024-03-07T14:05:09", DateTime::FromParts(2024, 3, 7, 14, 5, 9)},
        {"2024-03-07T14:05:09.250Z", DateTime::FromParts(2024, 3, 7, 14, 5, 9, 250)},
        {"2024-03-07T14:05:09+02:00", DateTime::FromParts(2024, 3, 7, 12, 5, 9)},
        {"2024-03-07 00:30:00-0100", DateTime::FromParts(2024, 3, 7, 1, 30, 0)},
        {"2024/03/07 14:05:09", DateTime::FromParts(2024, 3, 7, 14, 5, 9)},
    };
    for (const auto& c : cases) EXPECT_EQ(DateText::Parse(c.text), c.expected) << c.text;
    // Seven fraction digits are finer than the millisecond argument of FromParts, so the
    // difference is taken in ticks: .1234567 s is 1,234,567 ticks of 100 ns.
    EXPECT_EQ(DateText::Parse("2024-03-07T14:05:09.1234567Z").Ticks -
                  DateTime::FromParts(2024, 3, 7, 14, 5, 9).Ticks,
              1'234'567);
}

TEST(DateText, GarbageReadsAsTheSmallestDate) {
    // Several entries are one step from a valid text: 2023 has no February 29, and hour 13 cannot
    // carry PM.
    const char* garbage[] = {"",
                             "   ",
                             "never",
                             "13/01/2024 00:00:00",
                             "02/30/2024",
                             "2/29/2023",
                             "03/07/2024 24:00:00",
                             "03/07/2024 10:60",
                             "03/07/2024 13:00 PM",
                             "03/07/2024 14:05:09 extra",
                             "03-07-2024",
                             "2024-03-07T",
                             "1/1/10000",
                             "03/07/2024 14:05:09+99:00",
                             "07.03.2024",
                             "\xff\xfe"};
    for (const char* text : garbage) {
        EXPECT_FALSE(DateText::TryParse(text).has_value()) << text;
        EXPECT_EQ(DateText::Parse(text), DateTime::MinValue()) << text;
    }
}

}  // namespace
}  // namespace Vexo::Engine
