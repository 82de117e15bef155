/*
 * Checks the two question readers, one for comma-separated rows and one for XML, which fill
 * records with the same fields. Both refuse bad input as a whole with std::invalid_argument and do
 * not return the questions that were good. Row and XmlQuestion build valid input, which the
 * failure tests then cut or damage. The last test reads the questions file in the source tree,
 * found through VEXO_SOURCE_DIR.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "game/Questions/QuestionsCsvParser.h"
#include "game/Questions/QuestionsXmlParser.h"

namespace Vexo {
namespace {

// 17 columns: 0..16.
std::string Row(const std::string& letter, const std::string& question) {
    // The columns checked are 3 difficulty, 5 type, 7 category, 8 question, 9 further text, 11
    // explanation, 15 letter and 16 answer; x fills the others. The arguments must hold no comma,
    // which would shift the columns after it.
    return "1,x,x,facile,x,qcm,x,Histoire," + question + ",plus,x,explication,x,x,x," + letter + ",reponse";
}

TEST(QuestionsCsvParserTest, ReadsColumnsAndSkipsTheHeader) {
    const std::string csv =
        "header\n" + Row("A", "Quelle ville ?") + "\n" + Row("B", "Qui ?") + ",extra,cols\r";
    const auto questions = QuestionsCsvParser::Parse(csv);
    ASSERT_EQ(questions.size(), 2u);
    const auto& q = *questions[0];
    // Column 0 of the row holds 1, so the Id is not taken from it; the first question gets 0.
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
    // Cutting at the last comma leaves 16 of the 17 fields. An empty line counts as a short row,
    // except for the single one that a final line feed leaves, which is why the last case needs
    // two line feeds.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"sixteen fields", "h\n" + row.substr(0, row.rfind(','))},
        {"short row among good ones", "h\n" + row + "\nA,B,C\n" + row},
        {"empty line inside the file", "h\n" + row + "\n\n" + row + "\n"},
        {"two empty lines at the end", "h\n" + row + "\n\n"},
    };
    for (const auto& [name, csv] : cases) {
        EXPECT_THROW(QuestionsCsvParser::Parse(csv), std::invalid_argument) << name;
    }
}

TEST(QuestionsCsvParserTest, FilesAsEditorsWriteThemParse) {
    const std::string a = Row("A", "Quelle ville ?");
    const std::string b = Row("B", "Qui ?");
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"no final line feed", "h\n" + a + "\n" + b},
        {"a final line feed", "h\n" + a + "\n" + b + "\n"},
        {"CRLF lines", "h\r\n" + a + "\r\n" + b},
        {"CRLF lines and a final CRLF", "h\r\n" + a + "\r\n" + b + "\r\n"},
        {"mixed line ends", "h\r\n" + a + "\n" + b + "\r\n"},
    };
    for (const auto& [name, csv] : cases) {
        SCOPED_TRACE(name);
        const auto questions = QuestionsCsvParser::Parse(csv);
        ASSERT_EQ(questions.size(), 2u);
        // The answer is the last field: a carriage return left in it would never match.
        EXPECT_EQ(questions[0]->Response, "reponse");
        EXPECT_EQ(questions[1]->Response, "reponse");
        EXPECT_EQ(questions[1]->Letter, "B");
    }
    // Neither the carriage return nor the empty piece after the line feed is taken for a row.
    EXPECT_TRUE(QuestionsCsvParser::Parse("only a header\r\n").empty());
}

}  // namespace
}  // namespace Vexo

namespace Vexo {
namespace {

// The texts go into the attributes as they are, so they must not contain a double quote, < or &.
std::string XmlQuestion(const std::string& letter, const std::string& question) {
    return R"(<question letter=")" + letter + R"(" difficulty="2" cat="Sport" type="classique" question=")" +
           question + R"(" question_more="m" response="r" response_explain="e"/>)";
}

TEST(QuestionsXmlParserTest, ReadsQuestionsAnywhereInDocumentOrder) {
    // The second question sits one level deeper, and comments stand at both levels, so the search
    // has to walk the whole tree and skip nodes that are not questions.
    const std::string xml = "<?xml version=\"1.0\"?><!-- c --><questions>" + XmlQuestion("A", "Q1") +
                            "<group><!-- c -->" + XmlQuestion("B", "Q2") + "</group>" +
                            XmlQuestion("C", "Q3") + "</questions>";
    const auto questions = QuestionsXmlParser::Parse(xml);
    ASSERT_EQ(questions.size(), 3u);
    EXPECT_EQ(questions[0]->Letter, "A");
    EXPECT_EQ(questions[1]->QuestionText, "Q2");
    EXPECT_EQ(questions[2]->Letter, "C");
    const auto& q = *questions[0];
    EXPECT_EQ(q.Id, 0);
    // Difficulty stays text in the record, even when it looks like a number.
    EXPECT_EQ(q.Difficulty, "2");
    EXPECT_EQ(q.Category, "Sport");
    EXPECT_EQ(q.Type, "classique");
    EXPECT_EQ(q.QuestionMoreText, "m");
    EXPECT_EQ(q.Response, "r");
    EXPECT_EQ(q.ResponseExplain, "e");
}

TEST(QuestionsXmlParserTest, SeveralRootsAndDoubledBackquotes) {
    // Two questions stand side by side with no enclosing element, and the reader accepts them.
    // Each doubled backquote becomes a single one, also at the ends of the text.
    const auto questions =
        QuestionsXmlParser::Parse(XmlQuestion("A", "L``Ain ?") + "\n" + XmlQuestion("B", "``x``"));
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[0]->QuestionText, "L`Ain ?");
    EXPECT_EQ(questions[1]->QuestionText, "`x`");
}

TEST(QuestionsXmlParserTest, MalformedXmlAndMissingAttributesFail) {
    std::string missing = XmlQuestion("A", "Q");
    // The 12 characters are cat="Sport" and the space after it. What remains is still well-formed,
    // so the failure comes from the missing attribute alone.
    missing.replace(missing.find("cat="), 12, "");
    // In the first case the root is never closed. In the second a good question comes before the
    // bad one, and still nothing is returned.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"malformed", "<questions>" + XmlQuestion("A", "Q")},
        {"missing cat", "<questions>" + XmlQuestion("A", "Q") + missing + "</questions>"},
    };
    for (const auto& [name, xml] : cases) {
        EXPECT_THROW(QuestionsXmlParser::Parse(xml), std::invalid_argument) << name;
    }
}

TEST(QuestionsXmlParserTest, ReadsTheShippedQuestions) {
    std::ifstream file(std::string(VEXO_SOURCE_DIR) + "/content/questions/questions.xml");
    ASSERT_TRUE(file);
    std::stringstream text;
    text << file.rdbuf();
    const auto questions = QuestionsXmlParser::Parse(text.str());
    // A lower bound, so questions can be added to the file without changing the test.
    EXPECT_GT(questions.size(), 100u);
}

}  // namespace
}  // namespace Vexo
