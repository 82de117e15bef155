/*
 * Builds small CSV texts in memory and checks what QuestionsCsvParser::Parse makes of them. One
 * test follows each value from its column to its field, the other checks that one short row makes
 * the whole call throw. Row supplies a complete data line, which the tests lengthen, cut or join
 * after a header line.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "game/Questions/QuestionsCsvParser.h"

namespace Vexo {
namespace {

// 17 columns: 0..16.
std::string Row(const std::string& letter, const std::string& question) {
    // Counting from 0, the difficulty is column 3, the type 5, the category 7, the question 8, the
    // extra text 9, the explanation 11, the letter 15 and the response 16. The x columns are
    // filler that no expectation reads.
    return "1,x,x,facile,x,qcm,x,Histoire," + question + ",plus,x,explication,x,x,x," + letter + ",reponse";
}

TEST(QuestionsCsvParserTest, ReadsColumnsAndSkipsTheHeader) {
    // The second row has 19 columns and ends in a carriage return, which falls in the extra column
    // "cols" and so leaves Response clean.
    const std::string csv = "header\n" + Row("A", "Quelle ville ?") + "\n" + Row("B", "Qui ?") + ",extra,cols\r";
    const auto questions = QuestionsCsvParser::Parse(csv);
    ASSERT_EQ(questions.size(), 2u);
    const auto& q = *questions[0];
    // The row starts with 1 but the expected id is 0, so Id is not a plain copy of the first
    // column.
    EXPECT_EQ(q.Id, 0);
    EXPECT_EQ(q.Difficulty, "facile");
    EXPECT_EQ(q.Type, "qcm");
    EXPECT_EQ(q.Category, "Histoire");
    EXPECT_EQ(q.QuestionText, "Quelle ville ?");
    EXPECT_EQ(q.QuestionMoreText, "plus");
    EXPECT_EQ(q.ResponseExplain, "explication");
    EXPECT_EQ(q.Letter, "A");
    EXPECT_EQ(q.Response, "reponse");
    EXPECT_EQ(questions[1]->Letter, "B");
    EXPECT_EQ(questions[1]->Response, "reponse");  // later columns are ignored
    EXPECT_TRUE(QuestionsCsvParser::Parse("only a header").empty());
}

TEST(QuestionsCsvParserTest, ShortRowsFailTheWholeParse) {
    const std::string row = Row("A", "Q");
    // Cutting at the last comma drops "reponse" and leaves 16 fields. A newline after the last row
    // opens one more, empty line, which counts as a short row and is not skipped.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"sixteen fields", "h\n" + row.substr(0, row.rfind(','))},
        {"empty last line", "h\n" + row + "\n"},
        {"short row among good ones", "h\n" + row + "\nA,B,C\n" + row},
    };
    for (const auto& [name, csv] : cases) {
        EXPECT_THROW(QuestionsCsvParser::Parse(csv), std::invalid_argument) << name;
    }
    // A carriage return stays in the last field of its line.
    EXPECT_EQ(QuestionsCsvParser::Parse("h\r\n" + row + "\r")[0]->Response, "reponse\r");
}

}  // namespace
}  // namespace Vexo
