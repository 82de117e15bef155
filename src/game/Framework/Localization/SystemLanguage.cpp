/*
 * Converts SystemLanguage values to text and back through one table of names, in which an entry's
 * position is the numeric value of its enumerator. Values outside the table are written as decimal
 * numbers, and the parser accepts numbers as well as names, so both directions have to change
 * together.
 */
#include "game/Framework/Localization/SystemLanguage.h"

#include <array>
#include <string>

#include "engine/text/Parse.h"

namespace Vexo {

namespace {

// The order is data: index 0 is "Afrikaans", 10 is "English" and 42 is "Unknown", and each has to
// equal its enumerator's value. Inserting or moving an entry renames every language behind it. Too
// many entries for the declared size do not compile, but too few leave empty names at the end
// without an error.
constexpr std::array<std::string_view, 43> Names = {"Afrikaans",
                                                    "Arabic",
                                                    "Basque",
                                                    "Belarusian",
                                                    "Bulgarian",
                                                    "Catalan",
                                                    "Chinese",
                                                    "Czech",
                                                    "Danish",
                                                    "Dutch",
                                                    "English",
                                                    "Estonian",
                                                    "Faroese",
                                                    "Finnish",
                                                    "French",
                                                    "German",
                                                    "Greek",
                                                    "Hebrew",
                                                    "Hungarian",
                                                    "Icelandic",
                                                    "Indonesian",
                                                    "Italian",
                                                    "Japanese",
                                                    "Korean",
                                                    "Latvian",
                                                    "Lithuanian",
                                                    "Norwegian",
                                                    "Polish",
                                                    "Portuguese",
                                                    "Romanian",
                                                    "Russian",
                                                    "SerboCroatian",
                                                    "Slovak",
                                                    "Slovenian",
                                                    "Spanish",
                                                    "Swedish",
                                                    "Thai",
                                                    "Turkish",
                                                    "Ukrainian",
                                                    "Vietnamese",
                                                    "ChineseSimplified",
                                                    "ChineseTraditional",
                                                    "Unknown"};

}  // namespace

std::string ToString(SystemLanguage language) {
    const auto index = static_cast<int>(language);
    // The index stays signed until it is checked, so a negative value fails the first test instead
    // of wrapping to a huge position.
    if (index >= 0 && index < static_cast<int>(Names.size()))
        return std::string(Names[static_cast<std::size_t>(index)]);
    // A value without a name becomes its number: 43 gives "43" and -1 gives "-1".
    return std::to_string(index);
}

// Names are compared exactly, including case, and are tried before numbers. "English" and "10"
// both give the value 10, while "english" is neither a name nor a number and gives nullopt.
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view text) {
    for (std::size_t i = 0; i < Names.size(); ++i) {
        if (Names[i] == text) return static_cast<SystemLanguage>(i);
    }
    // The number is not limited to the table, which lets the text that ToString writes for an
    // unnamed value be read again.
    if (const auto number = Engine::TryParseInt(text)) return static_cast<SystemLanguage>(*number);
    return std::nullopt;
}

}  // namespace Vexo
