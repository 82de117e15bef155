// The await form of Task.h, checked over the project's sources. The sanitizer build uses clang,
// which does not have the g++ 12 fault the form avoids, so only a reading of the sources can
// catch a statement that would be miscompiled by g++.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace Vexo::Engine {
namespace {

// The text with comments, string and character literals blanked out (lines kept).
std::string CodeOnly(std::string_view text) {
    std::string code(text);
    const auto blank = [&code](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to && i < code.size(); ++i) {
            if (code[i] != '\n') code[i] = ' ';
        }
    };
    std::size_t i = 0;
    while (i < code.size()) {
        if (code.compare(i, 2, "//") == 0) {
            const std::size_t end = code.find('\n', i);
            blank(i, end);
            i = end == std::string::npos ? code.size() : end;
        } else if (code.compare(i, 2, "/*") == 0) {
            const std::size_t end = code.find("*/", i + 2);
            const std::size_t stop = end == std::string::npos ? code.size() : end + 2;
            blank(i, stop);
            i = stop;
        } else if (code.compare(i, 2, "R\"") == 0 &&
                   (i == 0 || !std::isalnum(static_cast<unsigned char>(code[i - 1])))) {
            const std::size_t open = code.find('(', i + 2);
            if (open == std::string::npos) break;
            const std::string close = ")" + code.substr(i + 2, open - i - 2) + "\"";
            const std::size_t end = code.find(close, open);
            const std::size_t stop = end == std::string::npos ? code.size() : end + close.size();
            blank(i + 1, stop - 1);
            i = stop;
        } else if (code[i] == '"' ||
                   (code[i] == '\'' && (i == 0 || !std::isxdigit(static_cast<unsigned char>(code[i - 1]))))) {
            const char quote = code[i];
            std::size_t j = i + 1;
            while (j < code.size() && code[j] != quote && code[j] != '\n') j += code[j] == '\\' ? 2 : 1;
            blank(i + 1, j);
            i = j + 1;
        } else {
            ++i;
        }
    }
    return code;
}

bool IsWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Where the bracket opened at `open` closes (npos when it does not).
std::size_t Closing(std::string_view text, std::size_t open) {
    const char opening = text[open];
    const char closing = opening == '(' ? ')' : opening == '[' ? ']' : '}';
    int depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == opening) ++depth;
        if (text[i] == closing && --depth == 0) return i;
    }
    return std::string_view::npos;
}

// Whether the statement builds a temporary member by member: a lambda with captures, or a
// braced list that is not empty. The body of a lambda without captures is no braced list.
bool BuildsMemberwise(std::string_view statement) {
    for (std::size_t i = 0; i < statement.size(); ++i) {
        if (statement[i] == '{') {
            const std::size_t next = statement.find_first_not_of(" \t\n", i + 1);
            if (next != std::string_view::npos && statement[next] != '}') return true;
            continue;
        }
        if (statement[i] != '[') continue;
        if (statement.compare(i, 2, "[[") == 0) {  // an attribute
            const std::size_t close = statement.find("]]", i);
            if (close == std::string_view::npos) return false;
            i = close + 1;
            continue;
        }
        const std::size_t before = statement.find_last_not_of(" \t\n", i == 0 ? 0 : i - 1);
        const char previous = i == 0 || before == std::string_view::npos ? '(' : statement[before];
        if (IsWordChar(previous) || previous == ')' || previous == ']') continue;  // a subscript
        const std::size_t close = Closing(statement, i);
        if (close == std::string_view::npos) return false;
        if (statement.substr(i + 1, close - i - 1).find_first_not_of(" \t\n") != std::string_view::npos)
            return true;
        const std::size_t body = statement.find('{', close);
        if (body == std::string_view::npos) return false;
        const std::size_t bodyEnd = Closing(statement, body);
        if (bodyEnd == std::string_view::npos) return false;
        i = bodyEnd;
    }
    return false;
}

// The lines (1-based) of the statements that hold a co_await and build a temporary member by
// member.
std::vector<int> FaultyAwaits(std::string_view text) {
    const std::string code = CodeOnly(text);
    std::vector<int> lines;
    for (std::size_t at = code.find("co_await"); at != std::string::npos;
         at = code.find("co_await", at + 8)) {
        if ((at > 0 && IsWordChar(code[at - 1])) || (at + 8 < code.size() && IsWordChar(code[at + 8])))
            continue;
        if (at >= 9 && code.compare(at - 9, 9, "operator ") == 0) continue;  // the operator's own name
        // The statement: back to the enclosing bracket or the previous statement, on to its end.
        std::size_t begin = at;
        for (int depth = 0; begin > 0; --begin) {
            const char c = code[begin - 1];
            if (c == ')' || c == ']') {
                ++depth;
            } else if (c == '(' || c == '[') {
                if (depth == 0) break;
                --depth;
            } else if ((c == ';' || c == '{' || c == '}') && depth == 0) {
                break;
            }
        }
        std::size_t end = at;
        for (int depth = 0; end < code.size(); ++end) {
            const char c = code[end];
            if (c == '(' || c == '[' || c == '{') {
                ++depth;
            } else if (c == ')' || c == ']' || c == '}') {
                if (depth == 0) break;
                --depth;
            } else if (c == ';' && depth == 0) {
                break;
            }
        }
        if (BuildsMemberwise(std::string_view(code).substr(begin, end - begin))) {
            lines.push_back(
                1 + static_cast<int>(std::count(code.begin(), code.begin() + static_cast<long>(at), '\n')));
        }
    }
    return lines;
}

TEST(AwaitFormTest, TellsTheStatementsThatBuildATemporaryMemberByMember) {
    struct Case {
        const char* code;
        bool faulty;
    };
    const std::vector<Case> cases = {
        {"co_await Async::WaitUntil([s] { return s->Done(); });", true},
        {"int n = Count([&] { return 1; }) + co_await Next();", true},  // anywhere in the statement
        {"co_await Spawn(Request{key, 2});", true},
        {"co_await Spawn({key, 2});", true},
        {"co_await Backend::LoginAsync({}, {});", false},             // {} for a token or a progress
        {"co_await Async::WaitUntil([] { return false; });", false},  // nothing captured
        {"co_await Load(names[i], handles[0]);", false},              // subscripts
        {"auto wait = Async::WaitUntil([s] { return s->Done(); });\nco_await wait;", false},
        {"co_await Log(\"[x] {a}\"); // [s] { }", false},  // texts and comments
        {"co_await Log(R\"({\"a\": [s]})\");", false},
        {"constexpr long big = 1'000'000;\nco_await Delay([big] {});", true},
        {"[[maybe_unused]] const auto value = co_await Next();", false},
    };
    for (const auto& c : cases) EXPECT_EQ(!FaultyAwaits(c.code).empty(), c.faulty) << c.code;
    EXPECT_EQ(FaultyAwaits("void F();\n\nco_await Go([x] {});"), std::vector<int>{3});
}

TEST(AwaitFormTest, NoSourceAwaitsInAStatementThatBuildsATemporaryMemberByMember) {
    const std::filesystem::path root(VEXO_SOURCE_DIR);
    int files = 0;
    for (const char* folder : {"src", "tests", "bench", "tools"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            const auto extension = entry.path().extension();
            if (extension != ".cpp" && extension != ".h") continue;
            if (entry.path().filename() == "AwaitFormTests.cpp") continue;  // its own cases
            std::ifstream file(entry.path());
            std::stringstream text;
            text << file.rdbuf();
            ++files;
            for (int line : FaultyAwaits(text.str())) {
                ADD_FAILURE() << std::filesystem::relative(entry.path(), root).string() << ":" << line
                              << ": build the task in a named variable, then co_await it (see Task.h)";
            }
        }
    }
    EXPECT_GT(files, 100);
}

}  // namespace
}  // namespace Vexo::Engine
