#pragma once

#include <compare>
#include <cstdint>

namespace Vexo::Engine {

// A span of time in 100-nanosecond ticks.
struct TimeSpan {
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMillisecond = 10'000;

    std::int64_t Ticks = 0;

    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan{ticks}; }
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromHours(double hours);

    double TotalSeconds() const { return static_cast<double>(Ticks) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(Ticks) / TicksPerMillisecond; }
    double TotalHours() const { return TotalSeconds() / 3600.0; }

    constexpr auto operator<=>(const TimeSpan&) const = default;
    constexpr TimeSpan operator-() const { return TimeSpan{-Ticks}; }
};

// A calendar date and time in 100-nanosecond ticks since 0001-01-01 00:00:00, the proleptic
// Gregorian calendar. The game keeps every saved time in UTC; the kind is not stored.
struct DateTime {
    static constexpr std::int64_t MinTicks = 0;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    std::int64_t Ticks = 0;

    static constexpr DateTime MinValue() { return DateTime{MinTicks}; }
    static constexpr DateTime MaxValue() { return DateTime{MaxTicks}; }

    // Builds a date from its parts; parts out of range give MinValue (callers validate first).
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              int millisecond = 0);
    static DateTime FromUnixMilliseconds(std::int64_t milliseconds);
    static bool IsValidDate(int year, int month, int day);
    static int DaysInMonth(int year, int month);
    static bool IsLeapYear(int year);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    // 0 = Sunday, as the game's calendar rules count.
    int DayOfWeek() const;
    int DayOfYear() const;
    DateTime Date() const;
    TimeSpan TimeOfDay() const;
    std::int64_t ToUnixMilliseconds() const;

    // Adding saturates at MinValue and MaxValue instead of wrapping.
    DateTime Add(TimeSpan span) const;
    DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
    DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
    DateTime AddDays(double days) const { return Add(TimeSpan::FromHours(days * 24.0)); }

    constexpr auto operator<=>(const DateTime&) const = default;
};

inline TimeSpan operator-(DateTime a, DateTime b) {
    return TimeSpan{a.Ticks - b.Ticks};
}
inline DateTime operator+(DateTime a, TimeSpan b) {
    return a.Add(b);
}
inline DateTime operator-(DateTime a, TimeSpan b) {
    return a.Add(-b);
}
inline TimeSpan operator+(TimeSpan a, TimeSpan b) {
    return TimeSpan{a.Ticks + b.Ticks};
}
inline TimeSpan operator-(TimeSpan a, TimeSpan b) {
    return TimeSpan{a.Ticks - b.Ticks};
}

}  // namespace Vexo::Engine
