/*
 * Checks how an achievement reads its day/month window and its type name. The window carries no
 * year, so CheckDate takes the year from the clock, which each case sets through a VirtualTime
 * before asking about a date. Windows that cannot be read answer false and leave a log entry
 * naming the achievement.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "game/Models/Achievement.h"
#include "support/VirtualTime.h"

namespace Vexo {
namespace {

using Engine::DateTime;

// One question to CheckDate. The clock and the date asked about are separate, since the clock
// fixes the years of the window and the date is then tested against it.
struct DateCase {
    const char* name;
    DateTime now;  // the local clock; its year places the window
    std::optional<std::string> date1;
    std::optional<std::string> date2;
    DateTime date;
    bool expected;
};

TEST(AchievementTest, CheckDateTable) {
    const auto at = [](int y, int m, int d, int h = 0, int min = 0) {
        return DateTime::FromParts(y, m, d, h, min);
    };
    // Dates are day/month, so "10/6" is 10 June. The window closes at the midnight after its end
    // day, that instant included: 11 June 00:00 is still inside and 00:01 is not. With 29 February
    // as the start and a clock in March 2026, the start moves to 2028, so 1 March 2026 lies before
    // it; as the end it stretches the window to 2028, and June 2027 falls inside.
    const std::vector<DateCase> cases = {
        {"inside a plain window", at(2026, 6, 1), "1/6", "10/6", at(2026, 6, 5, 12), true},
        {"first day at midnight", at(2026, 6, 1), "1/6", "10/6", at(2026, 6, 1), true},
        {"the end day keeps its whole day", at(2026, 6, 1), "1/6", "10/6", at(2026, 6, 10, 23, 59), true},
        {"midnight after the end day", at(2026, 6, 1), "1/6", "10/6", at(2026, 6, 11), true},
        {"a minute later", at(2026, 6, 1), "1/6", "10/6", at(2026, 6, 11, 0, 1), false},
        {"before the window", at(2026, 6, 1), "1/6", "10/6", at(2026, 5, 31, 23, 59), false},
        {"blank and signed numbers read", at(2026, 6, 1), " 1/ +6", "10/6 ", at(2026, 6, 2), true},
        // Over New Year: both the late part of this year and the early part of next year count.
        {"new year: late part", at(2026, 12, 25), "20/12", "10/1", at(2026, 12, 25), true},
        {"new year: early part", at(2027, 1, 5), "20/12", "10/1", at(2027, 1, 5), true},
        {"new year: after the end", at(2027, 1, 12), "20/12", "10/1", at(2027, 1, 12), false},
        {"new year: before the start", at(2026, 12, 19), "20/12", "10/1", at(2026, 12, 19), false},
        // 29 February lies in the first leap year from now on.
        {"29 Feb start in a plain year moves to the next leap year", at(2026, 3, 1), "29/2", "1/3",
         at(2026, 3, 1), false},
        {"29 Feb end in a plain year spans to the leap year", at(2026, 3, 1), "1/2", "29/2", at(2027, 6, 1),
         true},
        {"29 Feb window in a leap year", at(2028, 2, 29), "28/2", "29/2", at(2028, 2, 29, 18), true},
    };
    for (const auto& c : cases) {
        // Sets the clock that CheckDate reads, so it has to exist before the call and stay alive
        // during it.
        Testing::VirtualTime time(c.now);
        Achievement achievement;
        achievement.Date1 = c.date1;
        achievement.Date2 = c.date2;
        EXPECT_EQ(achievement.CheckDate(c.date), c.expected) << c.name;
    }
}

TEST(AchievementTest, UnreadableWindowsLogAndAnswerFalse) {
    struct Case {
        const char* name;
        DateTime now;
        std::optional<std::string> date1;
        std::optional<std::string> date2;
    };
    // In the last row the clock is in December 2028. The end lies earlier in the year than the
    // start, so it moves on to 2029, which has no 29 February, although 2028 itself does.
    const std::vector<Case> cases = {
        {"absent dates", DateTime::FromParts(2026, 6, 1), std::nullopt, std::nullopt},
        {"no slash", DateTime::FromParts(2026, 6, 1), "1-6", "10/6"},
        {"not numbers", DateTime::FromParts(2026, 6, 1), "a/b", "10/6"},
        {"impossible date", DateTime::FromParts(2026, 6, 1), "31/4", "10/6"},
        // In a leap year, a window from December to 29 February would end on a 29 February of a
        // plain year.
        {"29 Feb end moved to a plain year", DateTime::FromParts(2028, 12, 10), "1/12", "29/2"},
    };
    for (const auto& c : cases) {
        Testing::VirtualTime time(c.now);
        Engine::LogCapture log;
        Achievement achievement;
        achievement.Id = "exploit_7";
        achievement.Date1 = c.date1;
        achievement.Date2 = c.date2;
        // The clock's own time is the date asked about, so the answer false comes from the window
        // text and not from a date far away.
        EXPECT_FALSE(achievement.CheckDate(c.now)) << c.name;
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Exception, "")) << c.name;
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "[Achievement] date='")) << c.name;
        // The log has to name the achievement, so that a bad catalogue entry can be found.
        EXPECT_TRUE(log.Contains("exploit_7")) << c.name;
    }
}

TEST(AchievementTest, TypeNamesAreCaseSensitive) {
    Achievement achievement;
    const std::vector<std::pair<std::string, AchievementType>> cases = {
        {"partie", AchievementType::partie},
        {"vexo", AchievementType::vexo},
        {"mot", AchievementType::mot},
        {"bonusBomb", AchievementType::bonusBomb},
        {"bonusLetter", AchievementType::bonusLetter},
        {"bonusDefinition", AchievementType::bonusDefinition},
        {"date", AchievementType::date},
        {"Date", AchievementType::Unknown},
        {"", AchievementType::Unknown},
    };
    // One object is reused with changing text, so the type must be worked out from the current
    // text at each call and not kept from the first.
    for (const auto& [text, type] : cases) {
        achievement.Type = text;
        EXPECT_EQ(achievement.GetAchievementType(), type) << text;
    }
}

}  // namespace
}  // namespace Vexo
