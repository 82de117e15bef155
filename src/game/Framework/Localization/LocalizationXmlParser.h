#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vexo {

// Raised when a language XML file cannot be prepared: malformed XML, a "string" element
// without a name or without text, a key given twice, or colour or size mark-up that is cut
// short or holds no number.
class LocalizationXmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a language XML file: every element named "string", at any depth, gives its "name"
// attribute as the key and its first child (a text or character-data node) as the text, with
// the file's HTML-like mark-up turned into the rich-text renderer's tags:
//   <FONT COLOR="#rrggbb">...</FONT>  ->  <color=#rrggbb>...</color>
//   <FONT SIZE="nn">...</FONT>        ->  <size=P%>...</size>, P = nn x 100 / 24 (nn: 1 or 2 digits)
// Every opening tag is converted and every "</FONT>" closes the tag it belongs to, so texts
// that nest sizes in colours or carry several colours come out well-formed.
class LocalizationXmlParser {
public:
    static constexpr std::string_view ClassName = "LocalizationXmlParser";

    // The (key, text) pairs in document order; throws LocalizationXmlError.
    static std::vector<std::pair<std::string, std::string>> Parse(std::string_view fileContent);

    // Converts the colour tags; a text without any answers unchanged, without a log line.
    static std::string ReplaceColors(std::string_view text);
    // Converts the size tags; a text without any answers unchanged, without a log line.
    static std::string ReplaceFontSize(std::string_view text);
};

}  // namespace Vexo
