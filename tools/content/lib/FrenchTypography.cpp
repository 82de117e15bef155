/*
 * Finds breaches of French typesetting rules in a player-facing text. ReadableText first strips
 * the mark-up and shortens placeholders, then converts to UTF-16 so that each accented letter or
 * special space is one unit. Scanner walks the result once, judging each character by its direct
 * neighbours, and collects one message per fault. An empty result means that no rule was broken.
 */
#include "content/lib/FrenchTypography.h"

#include <regex>

#include "engine/text/Utf.h"

namespace Vexo::Authoring {

namespace {

constexpr char16_t NoBreakSpace = u'\u00A0';
constexpr char16_t NarrowNoBreakSpace = u'\u202F';

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

bool IsNoBreak(char16_t c) {
    return c == NoBreakSpace || c == NarrowNoBreakSpace;
}

bool IsSpace(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || IsNoBreak(c);
}

// The text as the player reads it, with each placeholder standing as one letter so that the
// space before a mark that follows it still counts.
std::u16string ReadableText(std::string_view text) {
    // The \b ends the tag name, so "<b>" is removed while "<bomb>" stays in the text.
    static const std::regex markup(R"(</?(FONT|font|color|size|b|i)\b[^>]*>)");
    // Matches capitals and digits between underscores, so "_PLAYER_NAME_" becomes a single "X".
    static const std::regex placeholder(R"(_[A-Z][A-Z0-9]*(_[A-Z0-9]+)*_)");
    // Tags are replaced by nothing, so characters on either side of one become neighbours:
    // "<b>10</b> %" is judged as "10 %".
    const std::string withoutTags = std::regex_replace(std::string(text), markup, "");
    return Engine::Utf8ToUtf16(std::regex_replace(withoutTags, placeholder, "X"));
}

class Scanner {
public:
    explicit Scanner(std::u16string text) : text_(std::move(text)) {}

    std::vector<std::string> Run() {
        for (std::size_t i = 0; i < text_.size(); ++i) {
            const char16_t c = text_[i];
            // A zero stands in for the neighbour missing at either end of the text. It counts as
            // neither digit nor space.
            const char16_t before = i > 0 ? text_[i - 1] : u'\0';
            const char16_t after = i + 1 < text_.size() ? text_[i + 1] : u'\0';
            switch (c) {
                case u'!':
                case u'?':
                case u';':
                    // « ?! » and « … ! » set the space once, before the first mark.
                    if (i > 0 && before != NarrowNoBreakSpace && !IsMark(before)) {
                        Fault(i, "a narrow no-break space (U+202F) goes before this mark");
                    }
                    break;
                case u':':
                    // A colon between two digits is let through, as in "12:30". In "Niveau 3: go"
                    // a digit comes before but a space after, so it is reported.
                    if (i > 0 && before != NoBreakSpace && !(IsDigit(before) && IsDigit(after))) {
                        Fault(i, "a no-break space (U+00A0) goes before « : »");
                    }
                    break;
                case u'%':
                    if (i > 0 && before != NoBreakSpace) {
                        Fault(i, "a no-break space (U+00A0) goes before « % »");
                    }
                    break;
                case u'"':
                    Fault(i, "straight quotes: write « » (with no-break spaces inside)");
                    break;
                case u'\'':
                    Fault(i, "straight apostrophe: write ’");
                    break;
                case u'\u00AB':
                    // An opening quote at the very end also fails, as does a closing one at the
                    // very start, since the zero neighbour is not a no-break space.
                    if (!IsNoBreak(after)) Fault(i, "a no-break space goes after « « »");
                    break;
                case u'\u00BB':
                    if (!IsNoBreak(before)) Fault(i, "a no-break space goes before « » »");
                    break;
                case u'.':
                    // Two dots are enough to match. The loop below moves i to the last dot of the
                    // run, so "Bravo..." gives one fault, not two.
                    if (after == u'.') {
                        Fault(i, "three dots: write the ellipsis …");
                        while (i + 1 < text_.size() && text_[i + 1] == u'.') ++i;
                    }
                    break;
                case u' ':
                    // "8 849": the groups of a number must not part at the end of a line.
                    if (IsDigit(before) && IsDigitGroup(i + 1)) {
                        Fault(i, "a no-break space goes between the groups of a number");
                    }
                    break;
                default:
                    break;
            }
            // Measures a run of digits just once, at its first digit. "12345" gives one fault and
            // "2024" none, and "10 000" counts as runs of two and three.
            if (IsDigit(c) && (i == 0 || !IsDigit(before))) {
                std::size_t end = i;
                while (end < text_.size() && IsDigit(text_[end])) ++end;
                // Years keep their four digits; 10 000 and up are written in groups.
                if (end - i >= 5) Fault(i, "write a number of five digits or more in groups of three");
            }
        }
        return std::move(faults_);
    }

private:
    static bool IsMark(char16_t c) { return c == u'!' || c == u'?' || c == u'\u2026'; }

    // Exactly three digits start at `at` and end the number.
    bool IsDigitGroup(std::size_t at) const {
        // Checked first so that the loop cannot read past the end of the text.
        if (at + 3 > text_.size()) return false;
        for (std::size_t k = at; k < at + 3; ++k) {
            if (!IsDigit(text_[k])) return false;
        }
        return at + 3 == text_.size() || !IsDigit(text_[at + 3]);
    }

    void Fault(std::size_t at, const char* rule) {
        // The excerpt holds up to eight units before the fault, the faulty one and up to seven
        // after. Near the start `from` stops at 0, and substr cuts off at the end.
        const std::size_t from = at >= 8 ? at - 8 : 0;
        std::u16string excerpt = text_.substr(from, at - from + 8);
        for (char16_t& c : excerpt) {
            // Special spaces look like plain ones in a message, so they are shown as "_", as are
            // tabs and line breaks.
            if (IsSpace(c) && c != u' ') c = u'_';
        }
        faults_.push_back(std::string(rule) + " in \"" + Engine::Utf16ToUtf8(excerpt) + "\"");
    }

    std::u16string text_;
    std::vector<std::string> faults_;
};

}  // namespace

// Run moves its fault list out, so each text gets a fresh Scanner.
std::vector<std::string> FindTypographyFaults(std::string_view text) {
    return Scanner(ReadableText(text)).Run();
}

}  // namespace Vexo::Authoring
