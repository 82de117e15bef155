/*
 * Does calendar arithmetic on one 64-bit count of ticks. FromParts turns a date into days with
 * DaysFromCivil and adds the time of day; the accessors go back, using CivilFromDays for year,
 * month and day, and division with remainder for the time. They count on Ticks not being negative,
 * which holds for what FromParts returns. Conversions from double go through SaturatingTicks, so
 * they clamp instead of overflowing.
 */
#include "engine/time/DateTime.h"

#include <cmath>
#include <limits>

namespace Vexo::Engine {
namespace {

constexpr std::int64_t TicksPerDay = 864'000'000'000;

std::int64_t SaturatingTicks(double ticks) {
    if (!(ticks == ticks)) return 0;  // NaN
    // The limits sit just inside the 64-bit range, since casting a double from outside it is
    // undefined.
    if (ticks >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
    if (ticks <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(std::nearbyint(ticks));
}

// Days since 0001-01-01 for a civil date (Howard Hinnant's algorithm shifted to year 1).
std::int64_t DaysFromCivil(int y, int m, int d) {
    // Years start in March here, so January and February belong to the year before and a leap day
    // comes last.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Days since 1 March: 1 March gives 0, and 1 January, as month 10, gives (153 * 10 + 2) / 5 =
    // 306.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01, era 4 gives 584388 days and doe is 135080; they add up to 719468, so
    // daysSince1970 is 0.
    const std::int64_t daysSince1970 = era * 146097 + static_cast<std::int64_t>(doe) - 719468;
    return daysSince1970 + 719162;  // 0001-01-01 is 719162 days before 1970-01-01
}

void CivilFromDays(std::int64_t days, int& year, int& month, int& day) {
    // Adds 306 in all, to count from 0000-03-01, the start of a 400-year era. Day 0 becomes 306,
    // falls in year 0 at month index 10, and comes out as 0001-01-01.
    std::int64_t z = days - 719162 + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // The quotients take out leap days before the division by 365; the last one keeps day 146096,
    // the era's final 29 February, in year 399.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int y = static_cast<int>(yoe) + static_cast<int>(era * 400);
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = y + (month <= 2);
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return TimeSpan{SaturatingTicks(seconds * TicksPerSecond)};
}
TimeSpan TimeSpan::FromMilliseconds(double ms) {
    return TimeSpan{SaturatingTicks(ms * TicksPerMillisecond)};
}
TimeSpan TimeSpan::FromHours(double hours) {
    return TimeSpan{SaturatingTicks(hours * 3600.0 * TicksPerSecond)};
}

bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool DateTime::IsValidDate(int year, int month, int day) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month);
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                             int millisecond) {
    if (!IsValidDate(year, month, day) || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 ||
        second > 59 || millisecond < 0 || millisecond > 999) {
        return MinValue();
    }
    const std::int64_t ticks = DaysFromCivil(year, month, day) * TicksPerDay +
                               (hour * 3600LL + minute * 60LL + second) * TimeSpan::TicksPerSecond +
                               millisecond * TimeSpan::TicksPerMillisecond;
    return DateTime{ticks};
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    return DateTime{DaysFromCivil(1970, 1, 1) * TicksPerDay}.Add(
        TimeSpan{milliseconds * TimeSpan::TicksPerMillisecond});
}

std::int64_t DateTime::ToUnixMilliseconds() const {
    // Division truncates towards zero, so a time less than 1 ms before 1970 gives 0.
    return (Ticks - DaysFromCivil(1970, 1, 1) * TicksPerDay) / TimeSpan::TicksPerMillisecond;
}

int DateTime::Year() const {
    int y, m, d;
    CivilFromDays(Ticks / TicksPerDay, y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    CivilFromDays(Ticks / TicksPerDay, y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    CivilFromDays(Ticks / TicksPerDay, y, m, d);
    return d;
}
int DateTime::Hour() const {
    return static_cast<int>((Ticks / (TimeSpan::TicksPerSecond * 3600)) % 24);
}
int DateTime::Minute() const {
    return static_cast<int>((Ticks / (TimeSpan::TicksPerSecond * 60)) % 60);
}
int DateTime::Second() const {
    return static_cast<int>((Ticks / TimeSpan::TicksPerSecond) % 60);
}
int DateTime::Millisecond() const {
    return static_cast<int>((Ticks / TimeSpan::TicksPerMillisecond) % 1000);
}
int DateTime::DayOfWeek() const {
    // Day 0, 0001-01-01, is a Monday, so adding 1 puts Sunday at 0.
    return static_cast<int>((Ticks / TicksPerDay + 1) % 7);
}
int DateTime::DayOfYear() const {
    return static_cast<int>(Ticks / TicksPerDay - DaysFromCivil(Year(), 1, 1)) + 1;
}
DateTime DateTime::Date() const {
    return DateTime{Ticks - Ticks % TicksPerDay};
}
TimeSpan DateTime::TimeOfDay() const {
    return TimeSpan{Ticks % TicksPerDay};
}

DateTime DateTime::Add(TimeSpan span) const {
    // Comparing against MaxTicks - span.Ticks avoids forming a sum that could overflow, as with
    // the 64-bit maximum that FromSeconds gives for a huge input.
    if (span.Ticks > 0 && Ticks > MaxTicks - span.Ticks) return MaxValue();
    if (span.Ticks < 0 && Ticks < MinTicks - span.Ticks) return MinValue();
    return DateTime{Ticks + span.Ticks};
}

}  // namespace Vexo::Engine
