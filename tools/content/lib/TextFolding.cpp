/*
 * Reduces French text to forms that can be compared or spell-checked. One table decides what a
 * letter is, and both folding and word splitting rest on it. Those two walk UTF-16 units, so that
 * an accented letter is one step, and hand back UTF-8. Taking out mark-up is independent of them
 * and works on the bytes as they come.
 */
#include "content/lib/TextFolding.h"

#include <regex>

#include "engine/text/Utf.h"

namespace Vexo::Authoring {

namespace {

// Plain capitals of the Latin letters French uses; empty when the code unit has none.
std::string_view PlainForm(char16_t c) {
    // Static, because the views returned point into it: u'c' - u'a' is 2, which gives "C".
    static constexpr std::string_view capitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    if (c >= u'a' && c <= u'z') {
        return capitals.substr(static_cast<std::size_t>(c - u'a'), 1);
    }
    if (c >= u'A' && c <= u'Z') {
        return capitals.substr(static_cast<std::size_t>(c - u'A'), 1);
    }
    switch (c) {
        case u'à':
        case u'â':
        case u'ä':
        case u'á':
        case u'ã':
        case u'å':
        case u'À':
        case u'Â':
        case u'Ä':
        case u'Á':
        case u'Ã':
        case u'Å':
            return "A";
        case u'ç':
        case u'Ç':
            return "C";
        case u'é':
        case u'è':
        case u'ê':
        case u'ë':
        case u'É':
        case u'È':
        case u'Ê':
        case u'Ë':
            return "E";
        case u'î':
        case u'ï':
        case u'í':
        case u'ì':
        case u'Î':
        case u'Ï':
        case u'Í':
        case u'Ì':
            return "I";
        case u'ñ':
        case u'Ñ':
            return "N";
        case u'ô':
        case u'ö':
        case u'ó':
        case u'ò':
        case u'õ':
        case u'Ô':
        case u'Ö':
        case u'Ó':
        case u'Ò':
        case u'Õ':
            return "O";
        case u'ù':
        case u'û':
        case u'ü':
        case u'ú':
        case u'Ù':
        case u'Û':
        case u'Ü':
        case u'Ú':
            return "U";
        case u'ÿ':
        case u'Ÿ':
        case u'ý':
        case u'Ý':
            return "Y";
        case u'œ':
        case u'Œ':
            return "OE";
        case u'æ':
        case u'Æ':
            return "AE";
        default:
            return {};
    }
}

// Having a plain form is what makes a letter, so a case added to the switch widens word splitting
// as well as folding.
bool IsLetter(char16_t c) {
    return !PlainForm(c).empty();
}

bool IsJoiner(char16_t c) {
    return c == u'\'' || c == u'\u2019' || c == u'-';
}

}  // namespace

std::optional<std::string> FoldToPlainCapitals(std::string_view utf8) {
    std::string plain;
    for (char16_t c : Engine::Utf8ToUtf16(utf8)) {
        const auto form = PlainForm(c);
        // One character without a plain form rejects the whole word: "cœur" gives "COEUR", but
        // "l'eau" gives nothing because of its apostrophe.
        if (form.empty()) {
            return std::nullopt;
        }
        plain += form;
    }
    // Empty input skips the loop; it gives no value either, so a returned string has at least one
    // letter.
    if (plain.empty()) {
        return std::nullopt;
    }
    return plain;
}

std::vector<std::string> SplitWords(std::string_view utf8) {
    const std::u16string text = Engine::Utf8ToUtf16(utf8);
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < text.size()) {
        // Digits belong to a run so that "3e" is dropped whole instead of leaving a stray "e".
        const auto isWordChar = [](char16_t c) { return IsLetter(c) || (c >= u'0' && c <= u'9'); };
        if (!isWordChar(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        bool hasDigit = false;
        // A joiner counts only with a word character right after it: "basse-cour" is one word,
        // while "cour-" ends at "cour".
        while (end < text.size()) {
            if (isWordChar(text[end])) {
                hasDigit = hasDigit || (text[end] >= u'0' && text[end] <= u'9');
                ++end;
            } else if (IsJoiner(text[end]) && end + 1 < text.size() && isWordChar(text[end + 1])) {
                ++end;
            } else {
                break;
            }
        }
        if (!hasDigit) {
            words.push_back(Engine::Utf16ToUtf8(text.substr(i, end - i)));
        }
        i = end;
    }
    return words;
}

std::string StripMarkupAndPlaceholders(std::string_view text) {
    static const std::regex markup(R"(</?(FONT|font|color|size)\b[^>]*>)");
    static const std::regex placeholder(R"(_[A-Z][A-Z0-9]*(_[A-Z0-9]+)*_)");
    // A tag becomes a space, not nothing, so its neighbours stay apart: "un<size=3>deux" gives "un
    // deux".
    const std::string withoutTags = std::regex_replace(std::string(text), markup, " ");
    return std::regex_replace(withoutTags, placeholder, " ");
}

}  // namespace Vexo::Authoring
