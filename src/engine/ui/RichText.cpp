/*
 * Turns marked-up text into runs of one style each, and UTF-8 bytes into code points.
 * ParseRichText collects plain characters in a pending buffer and, at each tag it recognises,
 * flushes them under the style in force before applying the tag. Text that isn't a valid tag stays
 * in the output as written.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <optional>

namespace Vexo::Engine {

namespace {

struct State {
    Color color;
    float sizeFactor = 1.0f;
    // Zero stands for no absolute size, in which case sizeFactor applies.
    float absoluteSize = 0.0f;
    std::uint8_t style = 0;
};

// Accepts #RRGGBB or #RRGGBBAA, bare or in matching quotes; anything else gives no value, and the
// caller then keeps the tag as text.
std::optional<Color> ParseHexColor(std::string_view v) {
    if (!v.empty() && (v.front() == '"' || v.front() == '\'') && v.size() >= 2 && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    if (v.empty() || v.front() != '#') return std::nullopt;
    v.remove_prefix(1);
    if (v.size() != 6 && v.size() != 8) return std::nullopt;
    unsigned value = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value, 16);
    // from_chars stops at the first character that isn't a hex digit, so the end must be checked
    // too, or "#12345G" would pass as a shorter number.
    if (ec != std::errc{} || end != v.data() + v.size()) return std::nullopt;
    // Six digits get a full alpha byte appended, so both forms unpack the same way.
    if (v.size() == 6) value = (value << 8) | 0xFFu;
    return Color::FromBytes((value >> 24) & 0xFF, (value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

std::optional<float> ParseNumber(std::string_view v) {
    float value = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
    // The negated comparison also rejects NaN, along with zero and negative sizes.
    if (ec != std::errc{} || end != v.data() + v.size() || !(value > 0.0f)) return std::nullopt;
    return value;
}

}  // namespace

std::vector<RichTextRun> ParseRichText(std::string_view text, Color baseColor, std::uint8_t baseStyle,
                                       bool rich) {
    std::vector<RichTextRun> runs;
    State base{baseColor, 1.0f, 0.0f, baseStyle};
    if (!rich) {
        if (!text.empty()) runs.push_back({std::string(text), baseColor, 1.0f, 0.0f, baseStyle});
        return runs;
    }
    // One stack per tag kind, so that </b> inside <color> closes the bold only.
    std::vector<Color> colors;
    std::vector<std::pair<float, float>> sizes;  // factor, absolute
    // Counters rather than flags, so nested bold tags need as many closing tags before the bold
    // ends.
    int bold = 0, italic = 0;
    std::string pending;
    const auto current = [&] {
        // Tags add to the base style: the innermost colour or size wins, while the bold and italic
        // bits are combined with baseStyle, so a closing tag can't remove bold that came from
        // there.
        State s = base;
        if (!colors.empty()) s.color = colors.back();
        if (!sizes.empty()) {
            s.sizeFactor = sizes.back().first;
            s.absoluteSize = sizes.back().second;
        }
        if (bold > 0) s.style |= 1;
        if (italic > 0) s.style |= 2;
        return s;
    };
    // Must run before the stacks or counters change, because the pending text takes whatever style
    // is current at this moment.
    const auto flush = [&] {
        if (pending.empty()) return;
        const State s = current();
        if (!runs.empty()) {
            RichTextRun& last = runs.back();
            // Text whose style ends up equal to the previous run's joins that run, so a pair of
            // tags with nothing between them doesn't split the text.
            if (last.color == s.color && last.sizeFactor == s.sizeFactor &&
                last.absoluteSize == s.absoluteSize && last.style == s.style) {
                last.text += pending;
                pending.clear();
                return;
            }
        }
        runs.push_back({pending, s.color, s.sizeFactor, s.absoluteSize, s.style});
        pending.clear();
    };

    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            pending += text[i++];
            continue;
        }
        const std::size_t close = text.find('>', i + 1);
        if (close == std::string_view::npos) {
            // Without a closing bracket no further tag is possible, so the rest is plain text.
            pending += text.substr(i);
            break;
        }
        const std::string_view tag = text.substr(i + 1, close - i - 1);
        bool known = true;
        if (tag == "b") {
            flush();
            ++bold;
        } else if (tag == "/b") {
            flush();
            // A closing tag with no matching opening one is dropped from the text and changes
            // nothing.
            if (bold > 0) --bold;
        } else if (tag == "i") {
            flush();
            ++italic;
        } else if (tag == "/i") {
            flush();
            if (italic > 0) --italic;
        } else if (tag == "/color") {
            flush();
            if (!colors.empty()) colors.pop_back();
        } else if (tag == "/size") {
            flush();
            if (!sizes.empty()) sizes.pop_back();
        } else if (tag.starts_with("color=")) {
            if (auto c = ParseHexColor(tag.substr(6))) {
                flush();
                colors.push_back(*c);
            } else {
                known = false;
            }
        } else if (tag.starts_with("size=")) {
            std::string_view v = tag.substr(5);
            const bool percent = !v.empty() && v.back() == '%';
            if (percent) v.remove_suffix(1);
            if (auto n = ParseNumber(v)) {
                flush();
                // "150%" is stored as factor 1.5 with no absolute size, "30" as factor 1 with
                // absolute size 30. A nested size replaces the outer one rather than multiplying
                // it.
                sizes.push_back(percent ? std::pair{*n / 100.0f, 0.0f} : std::pair{1.0f, *n});
            } else {
                known = false;
            }
        } else {
            known = false;
        }
        if (!known) {
            // Only the bracket is written out and scanning resumes right after it, so a real tag
            // inside the rejected span is still found: in "<x<i>" the "<x" stays as text and the
            // italic tag works.
            pending += '<';
            ++i;
            continue;
        }
        i = close + 1;
    }
    flush();
    return runs;
}

// Each malformed byte becomes one U+FFFD and decoding goes on with the next byte, so bad input
// never stops the conversion.
std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    while (i < text.size()) {
        const unsigned char c = byte(i);
        int extra = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            extra = 3;
        } else {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // Checked before any continuation byte is read, so a sequence cut off by the end of the
        // text isn't read past it.
        bool ok = i + static_cast<std::size_t>(extra) < text.size();
        for (int k = 1; ok && k <= extra; ++k)
            if ((byte(i + k) & 0xC0) != 0x80) ok = false;
        if (!ok) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (byte(i + k) & 0x3F);
        out.push_back(cp);
        i += 1 + extra;
    }
    return out;
}

}  // namespace Vexo::Engine
