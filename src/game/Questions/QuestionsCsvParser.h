#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/Models/Question.h"

namespace Vexo {

// Reads the questions CSV of the authoring sheet: a header line, then one question per line,
// fields split at every comma (no quoting). A line ends with a line feed or a carriage return
// and line feed; the line feed that ends the file starts no line. Id stays 0.
class QuestionsCsvParser {
public:
    static constexpr std::size_t MinFields = 17;

    // Throws std::invalid_argument naming the line when a line has fewer than 17 fields (an
    // empty line inside the file included).
    static std::vector<std::shared_ptr<Question>> Parse(std::string_view fileContent);
};

}  // namespace Vexo
