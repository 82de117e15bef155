#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "game/Models/InputWord.h"

namespace Vexo {
namespace {

// Types `key` on a fresh word in a child process that the alarm ends after two seconds, so a
// word entry that never returns fails the test instead of hanging the run.
bool AddCharReturns(const std::vector<char16_t>& letters, char16_t key) {
    const pid_t child = fork();
    if (child == 0) {
        alarm(2);
        InputWord word(letters);
        word.AddChar(key);
        _exit(0);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(InputWordTest, TypingOnAFullyShownWordAnswersAtOnceAndWritesNothing) {
    struct Case {
        const char* name;
        std::vector<char16_t> letters;
        char16_t key;
        int animate;
    };
    const Case cases[] = {
        {"a key that is not in the word", {u'C', u'H', u'A', u'T'}, u'Z', -1},
        {"a letter of the word that is not the next one", {u'C', u'H', u'A', u'T'}, u'A', -1},
        {"the next letter only confirms it", {u'C', u'H', u'A', u'T'}, u'C', 0},
        {"a one-letter word", {u'A'}, u'B', -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(AddCharReturns(c.letters, c.key));
        InputWord word(c.letters);
        const std::u16string shown(c.letters.begin(), c.letters.end());
        const int cursor = word.CurrentInputIndex();
        int animate = 99;
        EXPECT_EQ(word.AddChar(c.key, animate), cursor);
        EXPECT_EQ(animate, c.animate);
        EXPECT_EQ(word.CurrentInputIndex(), cursor);
        EXPECT_EQ(word.ToString(), shown);
        // Stepping back over the shown letters and typing again is just as harmless.
        word.RemoveChar();
        const int back = word.CurrentInputIndex();
        ASSERT_EQ(word.AddChar(u'Q'), back);
        EXPECT_EQ(word.ToString(), shown);
    }
}

}  // namespace
}  // namespace Vexo
