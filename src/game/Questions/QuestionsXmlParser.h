#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/Models/Question.h"

namespace Vexo {

// Reads a questions XML file: one question per "question" element, wherever it stands, in
// document order. Several top-level elements without a common root are accepted. Id stays 0.
class QuestionsXmlParser {
public:
    // Throws std::invalid_argument for malformed XML or a question lacking one of its eight
    // attributes.
    static std::vector<std::shared_ptr<Question>> Parse(std::string_view fileContent);
};

}  // namespace Vexo
