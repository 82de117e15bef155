/*
 * Writes dates as fixed-width text and reads several date forms back as UTC. TryParse trims the
 * text and passes one Scanner through ReadDate, ReadTime and ReadZone in that order, each
 * consuming its part. It then requires that nothing is left over, checks the ranges, builds the
 * DateTime and applies the fraction and the zone. Bad text ends in an empty optional, which Parse
 * turns into the minimum date.
 */
#include "engine/time/DateText.h"

#include <fmt/format.h>

namespace Vexo::Engine::DateText {
namespace {

// A cursor over the text with the few reads the date forms need.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ >= text_.size(); }
    // Gives '\0' at the end, so comparing with a real character fails there without a separate
    // bounds test.
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    bool Take(char c) {
        if (Peek() != c) return false;
        ++pos_;
        return true;
    }
    bool TakeBlanks() {
        const std::size_t start = pos_;
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t')) ++pos_;
        return pos_ > start;
    }
    // Reads 1 to `maxDigits` digits; answers how many were read (0: none, value untouched).
    int Number(int maxDigits, int& value) {
        int digits = 0;
        int result = 0;
        while (digits < maxDigits && !AtEnd() && Peek() >= '0' && Peek() <= '9') {
            result = result * 10 + (Peek() - '0');
            ++pos_;
            ++digits;
        }
        if (digits > 0) value = result;
        return digits;
    }
    // The word must be given in capitals, as just the text's letters are raised. The cursor moves
    // after a full match, so a failed try consumes nothing.
    bool TakeWord(std::string_view word) {
        if (text_.size() - pos_ < word.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i) {
            char c = text_[pos_ + i];
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
            if (c != word[i]) return false;
        }
        pos_ += word.size();
        return true;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

std::string_view Trim(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

bool ReadDate(Scanner& s, int& year, int& month, int& day) {
    int first = 0;
    const int firstDigits = s.Number(4, first);
    if (firstDigits == 0) return false;
    // Four digits before '-' or '/' mean that the year comes first; otherwise the number is the
    // month of M/d/y.
    if (firstDigits == 4 && (s.Peek() == '-' || s.Peek() == '/')) {
        const char separator = s.Peek();
        s.Take(separator);
        year = first;
        return s.Number(2, month) > 0 && s.Take(separator) && s.Number(2, day) > 0;
    }
    if (firstDigits > 2 || !s.Take('/')) return false;
    month = first;
    if (s.Number(2, day) == 0 || !s.Take('/')) return false;
    const int yearDigits = s.Number(4, year);
    // "49" becomes 2049 and "50" becomes 1950; years of one or three digits are refused.
    if (yearDigits == 2) {
        year += year <= 49 ? 2000 : 1900;  // the invariant calendar's two-digit year window
    } else if (yearDigits != 4) {
        return false;
    }
    return true;
}

// Reads H:mm[:ss[.fraction]] [AM|PM]; the fraction comes back in ticks.
bool ReadTime(Scanner& s, int& hour, int& minute, int& second, std::int64_t& fraction) {
    if (s.Number(2, hour) == 0 || !s.Take(':') || s.Number(2, minute) == 0) return false;
    if (s.Take(':')) {
        if (s.Number(2, second) == 0) return false;
        if (s.Take('.')) {
            int digits = 0;
            // Each digit is worth a tenth of the one before: ".25" adds 2 * 1,000,000 + 5 *
            // 100,000 = 2,500,000 ticks. The seventh digit counts single ticks; later digits are
            // read but dropped.
            std::int64_t scale = TimeSpan::TicksPerSecond;
            while (!s.AtEnd() && s.Peek() >= '0' && s.Peek() <= '9') {
                int digit = 0;
                s.Number(1, digit);
                if (++digits <= 7) {
                    scale /= 10;
                    fraction += digit * scale;
                }
            }
            if (digits == 0) return false;
        }
    }
    // Works on a copy, so blanks skipped in search of AM or PM stay unread when neither follows.
    Scanner probe = s;
    probe.TakeBlanks();
    const bool am = probe.TakeWord("AM");
    const bool pm = !am && probe.TakeWord("PM");
    if (am || pm) {
        if (hour < 1 || hour > 12) return false;
        // 12 % 12 = 0 makes 12 AM hour 0 and 12 PM hour 12; 1 PM becomes 13.
        hour = (hour % 12) + (pm ? 12 : 0);
        s = probe;
    }
    return true;
}

// Reads "Z", "+hh:mm", "+hhmm" or "+hh"; answers the offset east of UTC in minutes.
bool ReadZone(Scanner& s, int& offsetMinutes) {
    if (s.Take('Z') || s.Take('z')) return true;
    const bool plus = s.Peek() == '+';
    if (!plus && s.Peek() != '-') return false;
    s.Take(s.Peek());
    int hours = 0;
    int minutes = 0;
    // "0530" is read as the number 530 and split into 5 and 30. One or two digits are hours, with
    // two-digit minutes after a colon if there is one; three digits are refused.
    const int digits = s.Number(4, hours);
    if (digits == 4) {
        minutes = hours % 100;
        hours /= 100;
    } else if (digits == 1 || digits == 2) {
        if (s.Take(':') && s.Number(2, minutes) != 2) return false;
    } else {
        return false;
    }
    if (hours > 14 || minutes > 59) return false;
    offsetMinutes = (plus ? 1 : -1) * (hours * 60 + minutes);
    return true;
}

}  // namespace

std::string Format(DateTime date) {
    // The year is padded to four digits, so year 33 prints as "0033" and TryParse does not apply
    // its two-digit window to it.
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", date.Month(), date.Day(), date.Year(),
                       date.Hour(), date.Minute(), date.Second());
}

std::optional<DateTime> TryParse(std::string_view text) {
    Scanner s(Trim(text));
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, offset = 0;
    std::int64_t fraction = 0;
    if (!ReadDate(s, year, month, day)) return std::nullopt;
    if (!s.AtEnd()) {
        const bool blank = s.TakeBlanks();
        // A blank or 'T' must lead into a time; a zone directly after the date, as in
        // "2024-03-07Z", fails.
        if ((blank || s.Take('T')) && !s.AtEnd()) {
            if (!ReadTime(s, hour, minute, second, fraction)) return std::nullopt;
            s.TakeBlanks();
            if (!s.AtEnd() && !ReadZone(s, offset)) return std::nullopt;
        } else if (!blank) {
            return std::nullopt;
        }
    }
    if (!s.AtEnd()) return std::nullopt;
    // Checked here because FromParts answers bad parts with MinValue, which would pass for a real
    // date. Negative values cannot occur, as Number reads digits only.
    if (!DateTime::IsValidDate(year, month, day) || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    DateTime date = DateTime::FromParts(year, month, day, hour, minute, second);
    date.Ticks += fraction;
    // Local time minus its offset is UTC: 14:00 +02:00 has offset 120 and becomes 12:00. Add
    // saturates at the calendar's ends.
    if (offset != 0)
        date = date.Add(TimeSpan{-static_cast<std::int64_t>(offset) * 60 * TimeSpan::TicksPerSecond});
    return date;
}

DateTime Parse(std::string_view text) {
    return TryParse(text).value_or(DateTime::MinValue());
}

}  // namespace Vexo::Engine::DateText
