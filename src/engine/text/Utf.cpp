/*
 * Converts text between UTF-8 and UTF-16 and maps it to upper case one 16-bit unit at a time.
 * DecodeUtf8At and AppendUtf8 handle single code points, and the whole-string conversions loop
 * over them, adding the surrogate pair arithmetic. Upper-casing looks non-ASCII units up in a
 * table of runs; UTF-8 text with non-ASCII bytes goes through UTF-16 and back.
 */
#include "engine/text/Utf.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace Vexo::Engine {
namespace {

constexpr char32_t Replacement = 0xFFFD;

// A range of code units that share one offset to their upper case: the units at first, first +
// step, first + 2 * step and so on up to last map by adding delta.
struct UpperRun {
    char16_t first;
    char16_t last;
    int delta;
    int step;
};

// Must stay sorted by first, with no overlapping runs, because the lookup is a binary search that
// examines a single run.
constexpr UpperRun UpperRuns[] = {
#include "engine/text/UpperTable.inc"
};

// Decodes one scalar value at `i`, advancing `i`; strict about overlong forms, surrogates and
// values beyond U+10FFFF, so every malformed sequence consumes at least one byte.
}  // namespace

char32_t DecodeUtf8At(std::string_view s, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    // The caller must keep i below s.size(); this read has no bounds check.
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    int length = 0;
    char32_t value = 0;
    // The smallest value that needs this many bytes; C0 80 decodes to 0, below 0x80, and is
    // refused as overlong.
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, minimum = 0x10000;
    } else {
        ++i;
        return Replacement;
    }
    std::size_t k = i + 1;
    for (int n = 1; n < length; ++n, ++k) {
        // E2 82 41 fails at 41: the first two bytes give one U+FFFD and the next call reads 41 as
        // 'A'.
        if (k >= s.size() || (byte(k) & 0xC0) != 0x80) {
            i = k;  // resynchronise on the byte that broke the sequence
            return Replacement;
        }
        value = (value << 6) | (byte(k) & 0x3F);
    }
    // Moves past the full sequence before the value is judged, so ED A0 80 (surrogate D800) gives
    // one U+FFFD, not three.
    i = k;
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return Replacement;
    return value;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = Replacement;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for any input: each unit comes from at least one byte, and a four-byte sequence gives
    // two units.
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const char32_t c = DecodeUtf8At(utf8, i);
        if (c < 0x10000) {
            out.push_back(static_cast<char16_t>(c));
        } else {
            // U+1F600 leaves v = 0xF600, whose top bits give D83D and low ten bits DE00.
            const char32_t v = c - 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
        }
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t u = utf16[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            AppendUtf8(out, Replacement);
        } else {
            AppendUtf8(out, u);
        }
    }
    return out;
}

char16_t ToUpperInvariant(char16_t c) {
    if (c < 0x80) return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c;
    // upper_bound finds the first run starting after c, so the run before it is the only one that
    // can hold c.
    const auto run = std::upper_bound(std::begin(UpperRuns), std::end(UpperRuns), c,
                                      [](char16_t value, const UpperRun& r) { return value < r.first; });
    if (run == std::begin(UpperRuns)) return c;
    const UpperRun& r = *std::prev(run);
    if (c > r.last || (c - r.first) % r.step != 0) return c;
    return static_cast<char16_t>(c + r.delta);
}

std::u16string ToUpperInvariant(std::u16string_view text) {
    std::u16string out(text);
    for (char16_t& c : out) c = ToUpperInvariant(c);
    return out;
}

std::string ToUpperInvariant(std::string_view utf8) {
    bool ascii = true;
    for (const char c : utf8) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii) {
        std::string out(utf8);
        for (char& c : out) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
        return out;
    }
    // The temporary UTF-16 string lives until the end of this full expression, so the view into it
    // stays valid.
    return Utf16ToUtf8(ToUpperInvariant(std::u16string_view(Utf8ToUtf16(utf8))));
}

}  // namespace Vexo::Engine
