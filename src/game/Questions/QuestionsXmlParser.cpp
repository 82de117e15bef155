#include "game/Questions/QuestionsXmlParser.h"

#include <pugixml.hpp>
#include <stdexcept>
#include <string>

namespace Vexo {

namespace {

void Collect(pugi::xml_node node, std::vector<pugi::xml_node>& found) {
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        if (std::string_view(child.name()) == "question") found.push_back(child);
        Collect(child, found);
    }
}

std::string Required(pugi::xml_node node, const char* attribute, std::size_t number) {
    const pugi::xml_attribute value = node.attribute(attribute);
    if (!value) {
        throw std::invalid_argument("[QuestionsXmlParser] question " + std::to_string(number) + " has no attribute \"" +
                                    attribute + "\"");
    }
    return value.value();
}

}  // namespace

std::vector<std::shared_ptr<Question>> QuestionsXmlParser::Parse(std::string_view fileContent) {
    // Authoring sheets double their backquotes.
    std::string text(fileContent);
    for (auto at = text.find("``"); at != std::string::npos; at = text.find("``", at + 1)) text.erase(at, 1);

    // The parser takes several top-level elements as they stand, so no wrapping root is needed.
    pugi::xml_document document;
    const pugi::xml_parse_result result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        throw std::invalid_argument(std::string("[QuestionsXmlParser] invalid XML: ") + result.description() +
                                    " at offset " + std::to_string(result.offset));
    }
    std::vector<pugi::xml_node> nodes;
    Collect(document, nodes);

    std::vector<std::shared_ptr<Question>> questions;
    questions.reserve(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const pugi::xml_node node = nodes[i];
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
