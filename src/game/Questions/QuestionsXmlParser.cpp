/*
 * Repairs the doubled backquotes, parses the text as XML and turns the "question" elements into
 * questions through Required. One bad question fails the whole parse, so a caller gets the full
 * list or an exception.
 */
#include "game/Questions/QuestionsXmlParser.h"

#include <stdexcept>
#include <string>

#include "engine/data/Xml.h"

namespace Vexo {

namespace {

// An attribute that is present but empty passes; only a missing one throws. The number counts
// questions from 1, not lines of the file.
std::string Required(const Engine::XmlNode& node, const char* attribute, std::size_t number) {
    const auto value = node.Attribute(attribute);
    if (!value) {
        throw std::invalid_argument("[QuestionsXmlParser] question " + std::to_string(number) +
                                    " has no attribute \"" + attribute + "\"");
    }
    return std::string(*value);
}

}  // namespace

std::vector<std::shared_ptr<Question>> QuestionsXmlParser::Parse(std::string_view fileContent) {
    // Authoring sheets double their backquotes.
    std::string text(fileContent);
    // Each search starts after the backquote just kept, so a pair shrinks to one and is not
    // matched again: four in a row become two, not one.
    for (auto at = text.find("``"); at != std::string::npos; at = text.find("``", at + 1)) text.erase(at, 1);

    // The reader takes several top-level elements as they stand, so no wrapping root is needed.
    Engine::XmlDocument document;
    // Reader errors are rethrown as std::invalid_argument, so callers handle one exception type
    // for bad syntax and missing attributes alike.
    try {
        document = Engine::XmlDocument::Parse(text);
    } catch (const Engine::XmlError& e) {
        throw std::invalid_argument(std::string("[QuestionsXmlParser] invalid XML: ") + e.what());
    }
    const auto nodes = document.GetElementsByTagName("question");
    std::vector<std::shared_ptr<Question>> questions;
    questions.reserve(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const Engine::XmlNode& node = nodes[i];
        auto q = std::make_shared<Question>();
        q->Letter = Required(node, "letter", i + 1);
        q->Difficulty = Required(node, "difficulty", i + 1);
        q->Category = Required(node, "cat", i + 1);
        q->Type = Required(node, "type", i + 1);
        q->QuestionText = Required(node, "question", i + 1);
        q->QuestionMoreText = Required(node, "question_more", i + 1);
        q->Response = Required(node, "response", i + 1);
        q->ResponseExplain = Required(node, "response_explain", i + 1);
        questions.push_back(std::move(q));
    }
    return questions;
}

}  // namespace Vexo
