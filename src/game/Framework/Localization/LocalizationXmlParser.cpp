#include "game/Framework/Localization/LocalizationXmlParser.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "engine/data/Xml.h"
#include "engine/text/Parse.h"
#include "game/Debug.h"

namespace Vexo {

namespace {

constexpr std::string_view FontOpen = "<FONT ";
constexpr std::string_view FontClose = "</FONT>";
constexpr std::string_view ColorAttribute = "FONT COLOR=";
constexpr std::string_view SizeAttribute = "FONT SIZE=";
constexpr std::size_t ColorLength = 7;  // "#" and six hexadecimal digits
constexpr std::size_t MinSizeLength = 1;
constexpr std::size_t MaxSizeLength = 2;

enum class FontKind { Color, Size, Other };

// One opening tag of the kind a pass converts, read at the start of `rest` ("<FONT ...").
struct OpeningTag {
    std::size_t length = 0;  // of the whole tag, 0 when it is not of the pass's kind
    std::string replacement;
    std::string value;  // the colour, or the size as written
};

OpeningTag ReadColorTag(std::string_view rest) {
    const std::string_view attribute = rest.substr(1);
    if (!attribute.starts_with(ColorAttribute)) return {};
    if (attribute.size() < ColorAttribute.size() + 1 + ColorLength)
        throw LocalizationXmlError("colour mark-up is cut short: " + std::string(rest));
    const std::string colour(attribute.substr(ColorAttribute.size() + 1, ColorLength));
    const std::string tag = "<FONT COLOR=\"" + colour + "\">";
    if (!rest.starts_with(tag)) return {};
    return {tag.size(), "<color=" + colour + ">", colour};
}

std::string PercentText(float percent) {
    if (std::nearbyint(percent) == percent && std::fabs(percent) < 1e9f)
        return std::to_string(static_cast<long long>(percent));
    return fmt::format("{}", percent);
}

OpeningTag ReadSizeTag(std::string_view rest) {
    const std::string_view attribute = rest.substr(1);
    if (!attribute.starts_with(SizeAttribute)) return {};
    if (attribute.size() < SizeAttribute.size() + 1 + MinSizeLength + 1)
        throw LocalizationXmlError("size mark-up is cut short: " + std::string(rest));
    // One digit or two, up to the closing quotation mark: authors write "6" as well as "18".
    const std::string_view value = attribute.substr(SizeAttribute.size() + 1, MaxSizeLength + 1);
    const std::size_t quote = value.find('"');
    const std::size_t length =
        quote == std::string_view::npos ? MaxSizeLength : std::max(quote, MinSizeLength);
    const std::string size(value.substr(0, length));
    const auto points = Engine::TryParseInt(size);
    if (!points) throw LocalizationXmlError("size mark-up holds no number: \"" + size + "\"");
    const std::string tag = "<FONT SIZE=\"" + size + "\">";
    if (!rest.starts_with(tag)) return {};
    const float percent = static_cast<float>(*points) * 100.0f / 24.0f;
    return {tag.size(), "<size=" + PercentText(percent) + "%>", size};
}

// Converts the FONT tags of one kind. Every "<FONT ...>" opens a level, whatever its kind, and
// every "</FONT>" closes the innermost open one: it becomes the pass's closing tag only when
// that level was one the pass converted, so the tags of the other kind keep their own close.
std::string ConvertFontTags(std::string_view text, FontKind kind, const char* label) {
    std::string result;
    result.reserve(text.size());
    std::vector<FontKind> open;
    std::string firstValue;
    bool converted = false;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::string_view rest = text.substr(i);
        if (rest.starts_with(FontClose)) {
            const bool ours = !open.empty() && open.back() == kind;
            if (!open.empty()) open.pop_back();
            result += ours ? (kind == FontKind::Color ? "</color>" : "</size>") : FontClose;
            i += FontClose.size();
            continue;
        }
        if (rest.starts_with(FontOpen)) {
            const OpeningTag tag = kind == FontKind::Color ? ReadColorTag(rest) : ReadSizeTag(rest);
            if (tag.length > 0) {
                if (!converted) firstValue = tag.value;
                converted = true;
                open.push_back(kind);
                result += tag.replacement;
                i += tag.length;
                continue;
            }
            // A FONT tag of the other kind (or one this pass cannot read) stays as written.
            const std::size_t end = rest.find('>');
            const std::size_t length = end == std::string_view::npos ? rest.size() : end + 1;
            open.push_back(FontKind::Other);
            result.append(rest.substr(0, length));
            i += length;
            continue;
        }
        result += text[i];
        ++i;
    }
    if (converted) {
        Debug::Log("Replace " + std::string(text) + "\n" + label + firstValue + "\nResult " + result);
    }
    return result;
}

}  // namespace

std::string LocalizationXmlParser::ReplaceColors(std::string_view text) {
    if (text.find(ColorAttribute) == std::string_view::npos) return std::string(text);
    return ConvertFontTags(text, FontKind::Color, "COLOR:");
}

std::string LocalizationXmlParser::ReplaceFontSize(std::string_view text) {
    if (text.find(SizeAttribute) == std::string_view::npos) return std::string(text);
    return ConvertFontTags(text, FontKind::Size, "Size:");
}

std::vector<std::pair<std::string, std::string>> LocalizationXmlParser::Parse(std::string_view fileContent) {
    Engine::XmlDocument document;
    try {
        document = Engine::XmlDocument::Parse(fileContent);
    } catch (const Engine::XmlError& error) {
        throw LocalizationXmlError(error.what());
    }
    std::vector<std::pair<std::string, std::string>> texts;
    std::set<std::string, std::less<>> keys;
    for (const auto& element : document.GetElementsByTagName("string")) {
        const auto name = element.Attribute("name");
        if (!name) throw LocalizationXmlError("a \"string\" element has no \"name\" attribute");
        const std::string key(*name);
        const auto children = element.ChildNodes();
        if (children.empty() || children.front().Kind() != Engine::XmlNodeKind::Text)
            throw LocalizationXmlError("the \"string\" element \"" + key + "\" does not start with a text");
        if (!keys.insert(key).second) throw LocalizationXmlError("the key \"" + key + "\" is given twice");
        // The text may hold FONT mark-up: it is text of the node, not XML.
        std::string text = children.front().InnerText();
        try {
            text = ReplaceFontSize(ReplaceFontSize(ReplaceColors(text)));
        } catch (const LocalizationXmlError& error) {
            throw LocalizationXmlError("\"" + key + "\": " + error.what());
        }
        texts.emplace_back(key, std::move(text));
    }
    return texts;
}

}  // namespace Vexo
