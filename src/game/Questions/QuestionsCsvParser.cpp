/*
 * Slices the text into lines, then each line after the header into fields, and copies eight fixed
 * columns into a question. Split does both cuts, and Parse stops at the first line that is too
 * short, returning nothing of what it had read.
 */
#include "game/Questions/QuestionsCsvParser.h"

#include <stdexcept>
#include <string>

namespace Vexo {

namespace {

// The pieces are views into the text, which must outlive them. Empty pieces are kept, so column
// numbers hold: "a,,b" gives "a", "", "b".
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// The file's lines: a line feed ends a line, with or without a carriage return before it, and
// the empty piece after a final line feed is no line.
std::vector<std::string_view> Lines(std::string_view text) {
    auto lines = Split(text, '\n');
    for (auto& line : lines) {
        if (line.ends_with('\r')) line.remove_suffix(1);
    }
    // "h\r\nq\r\n" splits into "h", "q" and an empty piece, which goes. An empty text keeps its
    // one empty line, which Parse skips as the header.
    if (lines.size() > 1 && lines.back().empty()) lines.pop_back();
    return lines;
}

}  // namespace

std::vector<std::shared_ptr<Question>> QuestionsCsvParser::Parse(std::string_view fileContent) {
    const auto lines = Lines(fileContent);
    std::vector<std::shared_ptr<Question>> questions;
    questions.reserve(lines.size());
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto fields = Split(lines[i], ',');
        if (fields.size() < MinFields) {
            throw std::invalid_argument("[QuestionsCsvParser] line " + std::to_string(i + 1) + " has " +
                                        std::to_string(fields.size()) + " fields, " +
                                        std::to_string(MinFields) + " needed");
        }
        auto q = std::make_shared<Question>();
        q->Difficulty = fields[3];
        q->Type = fields[5];
        q->Category = fields[7];
        q->QuestionText = fields[8];
        q->QuestionMoreText = fields[9];
        q->ResponseExplain = fields[11];
        q->Letter = fields[15];
        q->Response = fields[16];
        questions.push_back(std::move(q));
    }
    return questions;
}

}  // namespace Vexo
