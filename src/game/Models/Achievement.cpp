/*
 * Turns an achievement's text fields into usable values: a type name into its enum, and two
 * "day/month" texts into a yearly window that CheckDate tests a date against. The window takes its
 * year from the current clock, not from the date passed in. The date helpers throw on bad text;
 * CheckDate catches that, logs the achievement and answers false.
 */
#include "game/Models/Achievement.h"

#include <algorithm>
#include <stdexcept>

#include "engine/data/Json.h"
#include "engine/text/Parse.h"
#include "engine/time/DateText.h"
#include "game/DateTimeUtil.h"
#include "game/Debug.h"

namespace Vexo {

namespace {

using Engine::DateTime;

// Refuses impossible dates such as 31/4 before FromParts sees them.
DateTime CheckedDate(int year, int month, int day) {
    if (!DateTime::IsValidDate(year, month, day)) {
        throw std::invalid_argument("no such date: " + std::to_string(day) + "/" + std::to_string(month) +
                                    "/" + std::to_string(year));
    }
    return DateTime::FromParts(year, month, day);
}

// "day/month" in the given year; 29 February falls in the first leap year from it on.
DateTime DateOf(const std::optional<std::string>& text, int year) {
    if (!text) throw std::invalid_argument("the date text is absent");
    const auto slash = text->find('/');
    if (slash == std::string::npos) throw std::invalid_argument("'" + *text + "' is not day/month");
    const std::string_view rest = std::string_view(*text).substr(slash + 1);
    const auto day = Engine::TryParseInt(std::string_view(*text).substr(0, slash));
    // Text after a second slash is ignored: "24/12/2020" gives day 24 and month 12.
    const auto month = Engine::TryParseInt(rest.substr(0, rest.find('/')));
    if (!day || !month) throw std::invalid_argument("'" + *text + "' is not day/month");
    if (*day == 29 && *month == 2) {
        while (year < 9999 && !DateTime::IsLeapYear(year)) ++year;
    }
    return CheckedDate(year, *month, *day);
}

}  // namespace

AchievementType Achievement::GetAchievementType() const {
    static constexpr std::pair<std::string_view, AchievementType> names[] = {
        {"Unknown", AchievementType::Unknown},
        {"partie", AchievementType::partie},
        {"vexo", AchievementType::vexo},
        {"mot", AchievementType::mot},
        {"bonusBomb", AchievementType::bonusBomb},
        {"bonusLetter", AchievementType::bonusLetter},
        {"bonusDefinition", AchievementType::bonusDefinition},
        {"date", AchievementType::date},
    };
    // Names match exactly, case included; a text outside the table falls through to Unknown.
    for (const auto& [name, type] : names) {
        if (Type == name) return type;
    }
    return AchievementType::Unknown;
}

bool Achievement::CheckDate(DateTime date) const {
    try {
        const int year = DateTimeUtil::Now().Year();
        const DateTime start = DateOf(Date1, year);
        const DateTime end = DateOf(Date2, year);
        // AddDays(1) moves the bound from the midnight that opens the end day to the one that
        // closes it, so the end day counts in full.
        if (start <= end) return start <= date && date <= end.AddDays(1);

        // The window runs over New Year. Its early part, up to the end day of this year, is
        // the tail of the window that opened last year.
        if (date <= end.AddDays(1)) {
            // With 20/12 to 5/1 in 2024, 3 January 2024 is checked against 20 December 2023. The
            // day is capped for leap years: a start of 29 February 2028 becomes 28 February 2027.
            const int previous = start.Year() - 1;
            const int day = std::min(start.Day(), DateTime::DaysInMonth(previous, start.Month()));
            return CheckedDate(previous, start.Month(), day) <= date;
        }
        // The late part of the window: in the same example, 25 December 2024 lies between 20
        // December 2024 and the end moved on to 5 January 2025.
        const DateTime nextEnd = CheckedDate(end.Year() + 1, end.Month(), end.Day());
        return start <= date && date <= nextEnd.AddDays(1);
    } catch (const std::exception& e) {
        Debug::LogException(e);
        Debug::LogError("[Achievement] date='" + Engine::DateText::Format(date) + "'; this='" +
                        Engine::Json::Serialize(*this, true) + "'");
        return false;
    }
}

}  // namespace Vexo
