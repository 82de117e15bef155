/*
 * Drives an InputWord through typing and deleting, and compares the returned cursor, the animate
 * value and the text as it goes. In the constructor's list u'\0' is a cell to fill and any other
 * character a fixed letter. The keys act on one word in turn, so an expectation depends on the
 * keys before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "game/Models/InputWord.h"

namespace Vexo {
namespace {

TEST(InputWordTest, TypingOverAFixedMiddleLetter) {
    InputWord word({u'\0', u'A', u'\0'});
    EXPECT_EQ(word.Length(), 3);
    EXPECT_EQ(word.CurrentInputIndex(), 0);
    EXPECT_EQ(word.LastEditableIndex(), 2);

    struct Step {
        char16_t typed;
        int index;
        int animate;
        std::u16string text;
    };
    // animate gives the index of a fixed letter that the key confirmed, here 1, and -1 when none
    // was.
    const std::vector<Step> steps = {
        {u'X', 2, -1, std::u16string{u'X', u'A', u'\0'}},  // fills 0 and skips the fixed A
        {u'A', 2, 1, std::u16string{u'X', u'A', u'\0'}},   // only confirms the fixed A
        {u'Y', 3, -1, u"XAY"},                             // fills 2
        {u'Z', 3, -1, u"XAZ"},                             // replaces the last letter
    };
    for (const auto& step : steps) {
        // 99 is neither -1 nor an index of this word, so a call that left animate unset would
        // fail.
        int animate = 99;
        EXPECT_EQ(word.AddChar(step.typed, animate), step.index) << static_cast<char>(step.typed);
        EXPECT_EQ(animate, step.animate) << static_cast<char>(step.typed);
        EXPECT_EQ(word.ToString(), step.text) << static_cast<char>(step.typed);
    }

    // The cursor is at 3, past the end. The first removal clears cell 2, the next one steps over
    // the fixed A and clears cell 0.
    word.RemoveChar();
    EXPECT_EQ(word.ToString(), (std::u16string{u'X', u'A', u'\0'}));
    word.RemoveChar();
    EXPECT_EQ(word.ToString(), (std::u16string{u'\0', u'A', u'\0'}));
    EXPECT_EQ(word.CurrentInputIndex(), 0);
    EXPECT_EQ(word.SlowIndex(), 0);
    word.RemoveChar();  // nothing left to remove
    EXPECT_EQ(word.CurrentInputIndex(), 0);
}

TEST(InputWordTest, CursorBackOnAFixedLetterLosesTrackAndRecovers) {
    Engine::LogCapture log;
    InputWord word({u'A', u'\0'});
    EXPECT_EQ(word.CurrentInputIndex(), 1);
    EXPECT_EQ(word.LastEditableIndex(), 1);
    word.RemoveChar();
    EXPECT_EQ(word.CurrentInputIndex(), 0);

    // B does not match the fixed A under the cursor, so the call logs the lost index, yet it still
    // puts B in cell 1 and returns 2, the length.
    EXPECT_EQ(word.AddChar(u'B'), 2);
    EXPECT_TRUE(
        log.Contains("[InputWord] AddChar *lost track of index!* slowIndex=[0] index=[0] Length=[2]"));
    EXPECT_EQ(word.ToString(), u"AB");
}

TEST(InputWordTest, EdgesOfTheWord) {
    InputWord word({u'L', u'E'});  // every position fixed
    // With no cell to fill the answer is 0, not -1, so 0 alone does not prove that cell 0 is
    // editable.
    EXPECT_EQ(word.LastEditableIndex(), 0);
    EXPECT_EQ(word.CurrentInputIndex(), 2);
    // An index outside the word reads as u'\0', the same value as an unfilled cell.
    EXPECT_EQ(word.GetChar(-1), u'\0');
    EXPECT_EQ(word.GetChar(2), u'\0');
    EXPECT_EQ(word.GetChar(1), u'E');

    InputWord empty({});
    EXPECT_EQ(empty.AddChar(u'A'), 0);
    empty.RemoveChar();
    EXPECT_EQ(empty.ToString(), u"");
}

}  // namespace
}  // namespace Vexo
