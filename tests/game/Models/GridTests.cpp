/*
 * Checks how crossword words and a grid of them become a playable board with letters hidden until
 * found. Words go into a shared source grid, and a runtime grid built on it keeps a solution board
 * and a playing board of equal size plus the list of locked words. Revealing a letter fills cells
 * of the playing board, while typing a word also releases it from the locked list. Words are
 * placed with columns and lines counted from 1, but cells are read back counted from 0. The hint
 * tests depend on call order, because a cursor inside the runtime grid moves between requests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "game/Models/Grid.h"
#include "game/Models/RuntimeGrid.h"

namespace Vexo {
namespace {

// Column and line count from 1 here, while the cells a word yields count from 0. The two
// definition strings are fixed because no test looks at them.
std::shared_ptr<GridWord> W(std::string mot, int col, int line, std::string dir) {
    return std::make_shared<GridWord>(std::move(mot), col, line, std::move(dir), "def", "def2");
}

// The default list holds one letter because a runtime grid refuses an empty one, so tests that
// don't care about letters still get a playable grid.
std::shared_ptr<Grid> MakeGrid(std::vector<std::shared_ptr<GridWord>> words,
                               std::vector<std::string> letters = {"a"}) {
    return std::make_shared<Grid>(std::move(words), "theme", std::move(letters));
}

TEST(GridWordTest, CellsFollowTheDirectionAndAreComputedOnce) {
    auto h = W("cat", 2, 3, "H");
    const std::vector<GridWord::CellLetter> horizontal = {{{1, 2}, u'C'}, {{2, 2}, u'A'}, {{3, 2}, u'T'}};
    EXPECT_EQ(h->GetLetters(), horizontal);
    // Equal addresses show that the second call returns the same stored list instead of building a
    // new one.
    EXPECT_EQ(&h->GetLetters(), &h->GetLetters());

    const std::vector<GridWord::CellLetter> vertical = {{{4, 0}, u'É'}, {{4, 1}, u'T'}, {{4, 2}, u'É'}};
    EXPECT_EQ(W("été", 5, 1, "V")->GetLetters(), vertical);

    // With an unknown direction neither coordinate advances, so both letters land on the start
    // cell (0, 1).
    const std::vector<GridWord::CellLetter> none = {{{0, 1}, u'N'}, {{0, 1}, u'O'}};
    EXPECT_EQ(W("no", 1, 2, "x")->GetLetters(), none);
    // Direction codes are case sensitive: a lower-case v is not read as V.
    EXPECT_EQ(W("no", 1, 2, "v")->Direction(), Direction::Unknown);
}

TEST(GridWordTest, WordIsInvariantUpperCaseWithoutFolding) {
    // A full Unicode upper-casing would turn ß into SS and lengthen the word. Keeping ß leaves six
    // code units, one for each cell.
    EXPECT_EQ(W("straße", 1, 1, "H")->Word(), u"STRAßE");
    EXPECT_EQ(W("Œuvre", 1, 1, "H")->Word(), u"ŒUVRE");
    EXPECT_EQ(W("çà", 1, 1, "H")->Word(), u"ÇÀ");
}

TEST(GridTest, LettersAreUpperCasedOnceAndHeld) {
    auto grid = MakeGrid({W("a", 1, 1, "H")}, {"a", "é", "B"});
    const std::vector<std::u16string> upper = {u"A", u"É", u"B"};
    EXPECT_EQ(grid->Letters(), upper);
    EXPECT_EQ(&grid->Letters(), &grid->Letters());
}

TEST(RuntimeGridTest, SizeTable) {
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<GridWord>> words;
        int columns;
        int lines;
    };
    const std::vector<Case> cases = {
        {"horizontal of three at (2, 3)", {W("abc", 2, 3, "H")}, 4, 3},
        {"vertical alone in the right-most column", {W("abcd", 7, 1, "V")}, 7, 4},
        {"horizontal alone in the bottom line", {W("ab", 1, 6, "H")}, 2, 6},
        {"crossing words", {W("abc", 1, 2, "H"), W("xby", 2, 1, "V")}, 3, 3},
    };
    for (const auto& c : cases) {
        RuntimeGrid grid(MakeGrid(c.words));
        EXPECT_EQ(grid.OpenLettersGrid().Columns(), c.columns) << c.name;
        EXPECT_EQ(grid.OpenLettersGrid().Lines(), c.lines) << c.name;
        EXPECT_EQ(grid.PlayingLettersGrid().Columns(), c.columns) << c.name;
        EXPECT_EQ(grid.PlayingLettersGrid().Lines(), c.lines) << c.name;
        // A new board starts with its whole word list locked.
        EXPECT_EQ(grid.LockedWordsCount(), static_cast<int>(c.words.size())) << c.name;
    }
}

TEST(RuntimeGridTest, SolutionCellsAndOtherLetters) {
    // "ABC" across line 2 and "XBY" down column 2 share the B; "QZ" overwrites nothing here.
    RuntimeGrid grid(MakeGrid({W("abc", 1, 2, "H"), W("xby", 2, 1, "V")}));
    const auto& open = grid.OpenLettersGrid();
    EXPECT_EQ(open.Get(0, 1), u'A');
    EXPECT_EQ(open.Get(1, 1), u'B');
    EXPECT_EQ(open.Get(2, 1), u'C');
    EXPECT_EQ(open.Get(1, 0), u'X');
    EXPECT_EQ(open.Get(1, 2), u'Y');
    // A cell that no word covers is empty but may still be asked about; a column outside the board
    // throws instead, and 3 is the first such column on a board three wide.
    EXPECT_TRUE(open.IsEmpty(0, 0));
    EXPECT_THROW(open.Get(3, 0), std::out_of_range);
    // B occurs in both words but is listed once. A is listed although the level's own letter list
    // also holds it, so the two lists may overlap.
    EXPECT_EQ(grid.otherLetters(), (std::vector<std::u16string>{u"A", u"B", u"C", u"X", u"Y"}));
    // Each cell is followed by a tab, even the last of a line, and an empty cell prints as #.
    EXPECT_EQ(grid.OpenLettersGrid().ToText(), "#\tX\t#\t\nA\tB\tC\t\n#\tY\t#\t\n");
}

TEST(RuntimeGridTest, LaterWordOverwritesACrossing) {
    // The words disagree at (1, 0): AB puts B there, then ZQ puts Z. The word later in the list
    // wins.
    RuntimeGrid grid(MakeGrid({W("ab", 1, 1, "H"), W("zq", 2, 1, "V")}));
    EXPECT_EQ(grid.OpenLettersGrid().Get(1, 0), u'Z');
}

TEST(RuntimeGridTest, UnplayableGridsAreRejectedClearly) {
    // Apart from the case under test, each grid is valid, so the exception can be tied to that one
    // defect. The huge column still fits in an int: the word would end at 2,000,000,001.
    const std::vector<std::pair<const char*, std::shared_ptr<Grid>>> cases = {
        {"no words", MakeGrid({})},
        {"no letter list", MakeGrid({W("ab", 1, 1, "H")}, {})},
        {"column below 1", MakeGrid({W("ab", 0, 1, "H")})},
        {"line below 1", MakeGrid({W("ab", 1, -2, "V")})},
        {"absurd extent", MakeGrid({W("ab", 2000000000, 1, "H")})},
        {"no grid", nullptr},
    };
    for (const auto& [name, grid] : cases) {
        // The braces matter: with parentheses the statement would be parsed as declaring a new
        // variable called grid, and the loop's grid would not be passed.
        EXPECT_THROW(RuntimeGrid{grid}, std::invalid_argument) << name;
    }
}

TEST(GridTest, WordsThatCannotBeTypedOrDrawnAreRefusedByName) {
    struct Case {
        const char* name;
        std::shared_ptr<GridWord> word;
        const char* named;
    };
    // The message must quote the word as it was written and give its position counted from 1, as
    // in the level data.
    const Case cases[] = {
        {"no direction", W("abcdef", 3, 2, ""), "\"abcdef\" at column 3, line 2 no direction"},
        {"a direction that is not V or H", W("mer", 1, 1, "X"), "\"mer\" at column 1, line 1 no direction"},
        {"lower-case direction", W("mer", 1, 1, "h"), "\"mer\" at column 1, line 1 no direction"},
        {"empty word", W("", 2, 4, "H"), "an empty word at column 2, line 4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A valid word comes first, so the check has to go past it and name the second one.
        const auto grid = MakeGrid({W("ab", 1, 1, "H"), c.word});
        try {
            // The caller's label must appear in the message, so that a refused grid can be traced
            // to its source.
            grid->EnsurePlayable("grid \"g7\"");
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& error) {
            const std::string text = error.what();
            EXPECT_NE(text.find("grid \"g7\""), std::string::npos) << text;
            EXPECT_NE(text.find(c.named), std::string::npos) << text;
        }
        // Building a runtime grid refuses the same words, even when nobody called the check
        // beforehand.
        EXPECT_THROW(RuntimeGrid{grid}, std::invalid_argument);
    }
}

TEST(RuntimeGridTest, UnlockLetterTable) {
    struct Case {
        const char* name;
        std::vector<std::u16string> before;  // letters revealed first
        std::u16string letter;
        // Column and line of each newly revealed cell, counted from 0, in the exact order
        // expected.
        std::vector<std::pair<int, int>> callbacks;
        std::vector<std::u16string> wordsInSet;
    };
    // Words: "ABA" across line 1, "BOB" down column 2 (sharing the B at (1, 0)), "ZZ" apart.
    const std::vector<Case> cases = {
        {"letter the grid lacks", {}, u"Q", {}, {}},
        {"lower case reveals upper-case cells", {}, u"a", {{0, 0}, {2, 0}}, {u"ABA"}},
        {"shared cell adds both words once", {}, u"B", {{1, 0}, {1, 2}}, {u"ABA", u"BOB"}},
        {"already revealed: no callback, set still filled", {u"B"}, u"b", {}, {u"ABA", u"BOB"}},
        {"two-letter text matches no cell", {}, u"AB", {}, {}},
        {"empty text", {}, u"", {}, {}},
    };
    for (const auto& c : cases) {
        // Each case gets its own board, because revealed cells would carry over to the next one.
        RuntimeGrid grid(MakeGrid({W("aba", 1, 1, "H"), W("bob", 2, 1, "V"), W("zz", 5, 5, "H")}));
        for (const auto& letter : c.before) grid.UnlockLetter(letter);
        std::vector<std::pair<int, int>> called;
        grid.UnlockLetter(c.letter, [&](int column, int line) { called.emplace_back(column, line); });
        EXPECT_EQ(called, c.callbacks) << c.name;
        std::vector<std::u16string> inSet;
        // The set describes the latest letter asked for. It is filled by the letter's presence in
        // a word, not by whether a cell changed.
        for (const auto& w : grid.GetWordsWithLastUnlockedLetter()) inSet.push_back(w->Word());
        EXPECT_EQ(inSet, c.wordsInSet) << c.name;
    }
}

TEST(RuntimeGridTest, RevealedCellsOpenWordsAndFeedInput) {
    RuntimeGrid grid(MakeGrid({W("aba", 1, 1, "H"), W("bob", 2, 1, "V")}));
    // Words are passed back to the board as the source grid's own shared pointers, which it also
    // returns from its queries.
    const auto aba = grid.Source()->Words()[0];
    const auto bob = grid.Source()->Words()[1];
    grid.UnlockLetter(u"b");
    EXPECT_EQ(grid.PlayingLettersGrid().Get(1, 0), u'B');
    // A zero code unit marks a position still hidden, so the result keeps the word's length: ABA
    // with only B shown gives zero, B, zero.
    EXPECT_EQ(grid.GetUnlockedLetters(aba), (std::vector<char16_t>{u'\0', u'B', u'\0'}));
    EXPECT_TRUE(grid.HasLetterLocked(bob, u'O'));
    EXPECT_FALSE(grid.HasLetterLocked(bob, u'B'));
    // False covers two situations: the letter is already shown, as with B, or the word does not
    // contain it, as with Q.
    EXPECT_FALSE(grid.HasLetterLocked(bob, u'Q'));
    EXPECT_TRUE(grid.IsWordClosed(aba));
    EXPECT_THROW(grid.IsWordOpen(nullptr), std::invalid_argument);

    grid.UnlockLetter(u"A");
    EXPECT_TRUE(grid.IsWordOpen(aba));
    // Revealing A and B has opened ABA; after this pass it is no longer among the locked words.
    grid.CheckUnlockAllWords();
    EXPECT_EQ(grid.LockedWordsCount(), 1);
    EXPECT_EQ(grid.LockedWords()[0], bob);
    // ABA contains B too but is no longer locked, so only BOB is returned.
    EXPECT_EQ(grid.GetWordsWithLetter(u"B"), (std::vector<std::shared_ptr<GridWord>>{bob}));
    EXPECT_TRUE(grid.GetWordsWithLetter(u"").empty());
    // The position counts from 0: (1, 1) is the O of BOB, one line below ABA.
    EXPECT_EQ(grid.GetWordsWithPosition({1, 1}), (std::vector<std::shared_ptr<GridWord>>{bob}));
}

TEST(RuntimeGridTest, TypedWordsAreExactCodeUnitMatches) {
    RuntimeGrid grid(MakeGrid({W("été", 1, 1, "H"), W("tu", 3, 1, "V"), W("été", 1, 3, "H")}));
    // Typed text must already be in upper case, unlike the letter passed to UnlockLetter, which is
    // accepted in either case.
    EXPECT_TRUE(grid.CheckWord(u"ÉTÉ"));
    EXPECT_FALSE(grid.CheckWord(u"été"));
    EXPECT_FALSE(grid.CheckWord(u"ETE"));
    EXPECT_FALSE(grid.UnlockWord(u"ETE"));
    EXPECT_EQ(grid.LockedWordsCount(), 3);

    // Two words with one text: only the first is revealed and released.
    EXPECT_TRUE(grid.UnlockWord(u"ÉTÉ"));
    EXPECT_EQ(grid.LockedWordsCount(), 2);
    EXPECT_EQ(grid.PlayingLettersGrid().Get(0, 0), u'É');
    EXPECT_TRUE(grid.PlayingLettersGrid().IsEmpty(0, 2));
    EXPECT_TRUE(grid.UnlockWord(u"ÉTÉ"));  // the first again: nothing more is released
    EXPECT_EQ(grid.LockedWordsCount(), 2);
    EXPECT_TRUE(grid.CheckWord(u"ÉTÉ"));  // unlocked words still count
}

// A typed text is judged against the word being typed first, then against the words still to
// find: a word already found never scores again, and the second copy of a repeated word can
// still be found.
TEST(RuntimeGridTest, TypedWordRevealsTheEnteredOrAnotherLockedWord) {
    struct Case {
        const char* name;
        std::vector<std::u16string> foundBefore;  // typed and accepted first, while entering ABC
        int entered;                              // index of the word being typed
        std::u16string text;
        int revealed;  // index of the word revealed, -1 for wrong
        int lockedAfter;
    };
    // 0 ÉTÉ (line 1), 1 ÉTÉ (line 3), 2 ABC (line 5).
    const std::vector<Case> cases = {
        {"the entered word", {}, 2, u"ABC", 2, 2},
        {"another locked word", {}, 2, u"ÉTÉ", 0, 2},
        {"the second copy after the first", {u"ÉTÉ"}, 2, u"ÉTÉ", 1, 1},
        {"the second copy entered", {}, 1, u"ÉTÉ", 1, 2},
        {"only found words", {u"ÉTÉ", u"ÉTÉ"}, 2, u"ÉTÉ", -1, 1},
        {"no word", {}, 2, u"ABD", -1, 3},
        {"an empty position", {}, 2, std::u16string(u"AB\0", 3), -1, 3},
        {"empty text", {}, 2, u"", -1, 3},
        {"case and accents are not folded", {}, 0, u"ETE", -1, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto source = MakeGrid({W("été", 1, 1, "H"), W("été", 1, 3, "H"), W("abc", 1, 5, "H")});
        RuntimeGrid grid(source);
        // A failed setup step stops the test, since the later counts would mean nothing without
        // it.
        for (const auto& text : c.foundBefore)
            ASSERT_NE(grid.UnlockTypedWord(source->Words()[2], text), nullptr);
        // The result is the word that was revealed, which may differ from the one being entered;
        // null means the text was wrong.
        const auto revealed =
            grid.UnlockTypedWord(source->Words()[static_cast<std::size_t>(c.entered)], c.text);
        if (c.revealed < 0) {
            EXPECT_EQ(revealed, nullptr);
        } else {
            EXPECT_EQ(revealed, source->Words()[static_cast<std::size_t>(c.revealed)]);
            EXPECT_TRUE(grid.IsWordOpen(revealed));
        }
        EXPECT_EQ(grid.LockedWordsCount(), c.lockedAfter);
    }
}

// A word whose cells were all revealed by letters is still the one typed, and scores.
TEST(RuntimeGridTest, TypedWordAlreadyShownIsRight) {
    auto source = MakeGrid({W("ab", 1, 1, "H"), W("cd", 1, 3, "H")});
    RuntimeGrid grid(source);
    grid.UnlockLetter(u"A");
    grid.UnlockLetter(u"B");
    // Being fully shown does not make the word count as found: typing it still returns it, and one
    // locked word is left.
    EXPECT_EQ(grid.UnlockTypedWord(source->Words()[0], u"AB"), source->Words()[0]);
    EXPECT_EQ(grid.LockedWordsCount(), 1);
}

// The cursor is shared by the level's letters and the words' own letters (here A, B, C, D).
TEST(RuntimeGridTest, NextLetterCursorAcrossBothLists) {
    RuntimeGrid grid(MakeGrid({W("ab", 1, 1, "H"), W("cd", 1, 3, "H")}, {"c", "z"}));
    EXPECT_EQ(grid.GetNextLetter(), std::optional<std::u16string>(u"C"));  // letters[0]; cursor 1
    // Z has no locked occurrence: the letters give none, and the words' letters start at 0.
    EXPECT_EQ(grid.GetNextLetter(), std::optional<std::u16string>(u"A"));  // other[0]; cursor 1
    grid.UnlockLetter(u"A");
    // The letters start at 1, not at the C before it: none again, then B from the others.
    EXPECT_EQ(grid.GetNextLetter(), std::optional<std::u16string>(u"B"));  // other[1]; cursor 2
    grid.UnlockLetter(u"B");
    // Cursor 2 lies past the end of the letters: they restart and give C.
    EXPECT_EQ(grid.GetNextLetter(), std::optional<std::u16string>(u"C"));
    grid.UnlockLetter(u"C");
    // The cursor stood at 1 after C. Z gives nothing, so the words' letters are searched from 0,
    // and A, B and C are passed over as revealed.
    EXPECT_EQ(grid.GetNextLetter(), std::optional<std::u16string>(u"D"));
    grid.UnlockLetter(u"D");
    EXPECT_EQ(grid.GetNextLetter(), std::nullopt);
}

TEST(RuntimeGridTest, NextLetterOfAListRestartsPastTheEndAndResetsOnNone) {
    RuntimeGrid grid(MakeGrid({W("abc", 1, 1, "H")}, {"a"}));
    const std::vector<std::u16string> list = {u"A", u"B", u"C"};
    // Asking for a letter does not reveal it, which is why A can come up again on the fourth
    // request.
    EXPECT_EQ(grid.GetNextLetter(list), std::optional<std::u16string>(u"A"));
    EXPECT_EQ(grid.GetNextLetter(list), std::optional<std::u16string>(u"B"));
    EXPECT_EQ(grid.GetNextLetter(list), std::optional<std::u16string>(u"C"));
    // Cursor at 3, past the end: restart from the first item.
    EXPECT_EQ(grid.GetNextLetter(list), std::optional<std::u16string>(u"A"));

    // Only an item before the cursor has a locked occurrence: none, and the cursor resets.
    grid.UnlockLetter(u"B");
    grid.UnlockLetter(u"C");
    EXPECT_EQ(grid.GetNextLetter(list), std::nullopt);  // cursor was 1: B, C are revealed
    EXPECT_EQ(grid.GetNextLetter(list), std::optional<std::u16string>(u"A"));  // from 0 again
}

TEST(RuntimeGridTest, NextLetterFallsBackToWordLettersFromTheirStart) {
    // Letters Q, A: A is the only one with a locked occurrence; once it is asked the cursor
    // stands at 2, Q has none, so the words' letters are asked from their first item.
    RuntimeGrid grid(MakeGrid({W("ab", 1, 1, "H")}, {"q", "a"}));
    EXPECT_EQ(grid.GetNextLetter(), std::optional<std::u16string>(u"A"));
    grid.UnlockLetter(u"A");
    EXPECT_EQ(grid.GetNextLetter(), std::optional<std::u16string>(u"B"));
    grid.UnlockLetter(u"B");
    EXPECT_EQ(grid.GetNextLetter(), std::nullopt);
    // With no hidden cell left, the random choice also reports nothing instead of repeating a
    // shown letter.
    EXPECT_EQ(grid.GetRandomLetter(), std::nullopt);
}

TEST(RuntimeGridTest, RandomLetterAndWordComeFromLockedOnes) {
    RuntimeGrid grid(MakeGrid({W("ab", 1, 1, "H"), W("cd", 1, 3, "H")}, {"a", "z"}));
    grid.UnlockWord(u"AB");
    // The draw is random, so it is repeated. With AB found, A has no hidden cell and Z is not on
    // the board, which leaves C and D.
    for (int i = 0; i < 20; ++i) {
        const auto letter = grid.GetRandomLetter();
        ASSERT_TRUE(letter);
        EXPECT_TRUE(*letter == u"C" || *letter == u"D");
        // Asking for the next locked word does not use it up, so CD comes back on every pass until
        // it is unlocked.
        EXPECT_EQ(grid.GetNextLockedWord()->Word(), u"CD");
    }
    grid.UnlockWord(u"CD");
    EXPECT_EQ(grid.GetNextLockedWord(), nullptr);
}

TEST(RuntimeGridTest, KeyboardsAreRestoredOnEveryWord) {
    auto grid = MakeGrid({W("ab", 1, 1, "H"), W("cd", 1, 3, "H")});
    grid->Words()[0]->BlowUp({u"X", u"Y"});
    grid->Words()[1]->BlowUp({u"Z"});
    // A second call adds to the letters already blown up and keeps their order; it does not
    // replace them.
    grid->Words()[1]->BlowUp({u"W"});
    EXPECT_EQ(grid->Words()[1]->BlownUpLetters(), (std::vector<std::u16string>{u"Z", u"W"}));
    RuntimeGrid runtime(grid);
    runtime.RestoreAllKeyboards();
    // The state sits on the shared word objects, so a reset made through the runtime grid shows up
    // in the source grid as well.
    EXPECT_TRUE(grid->Words()[0]->BlownUpLetters().empty());
    EXPECT_TRUE(grid->Words()[1]->BlownUpLetters().empty());
}

TEST(RuntimeGridTest, TextForm) {
    RuntimeGrid grid(MakeGrid({W("ab", 1, 1, "H")}, {"b"}));
    grid.UnlockLetter(u"A");
    // OPEN prints the solution, PLAY what the player sees: only A was revealed, so B prints as #.
    // The match is exact, down to the space after OPEN: and the tab after each cell.
    EXPECT_EQ(grid.ToString(),
              "Letters :[B]\nOther Letters :[A;B]\nWords :[AB]\nOPEN: \nA\tB\t\n\nPLAY:\nA\t#\t\n\n");
}

}  // namespace
}  // namespace Vexo

namespace Vexo {
namespace {

TEST(RuntimeGridTest, DiagnosticLinesWhenSwitchedOn) {
    Engine::LogCapture log;
    // The switch is static and so shared by all runtime grids. It goes on before the grid is
    // built, because the size line is expected too, and must go off again or later tests would log
    // as well.
    RuntimeGrid::IsDebugging = true;
    {
        RuntimeGrid grid(MakeGrid({W("abc", 2, 3, "H")}, {"z"}));
        grid.UnlockLetter(u"b");
        // Z does not occur in ABC, so the request falls through to the words' own letters.
        grid.GetNextLetter();
        grid.UnlockWord(u"ABC");
    }
    RuntimeGrid::IsDebugging = false;
    EXPECT_TRUE(log.Contains("gridSize=[4:3]"));
    EXPECT_TRUE(log.Contains("\"mot\":\"abc\""));
    // The letter was passed as b but is logged in upper case, whereas the word's mot field keeps
    // its original spelling.
    EXPECT_TRUE(log.Contains("[RuntimeGrid] UnlockLetter(B);\nLetters :[Z]"));
    EXPECT_TRUE(log.Contains("[RuntimeGrid] HasLetterLocked(abc, "));
    EXPECT_TRUE(log.Contains("[RuntimeGrid] UnlockWord(ABC)\n"));
}

}  // namespace
}  // namespace Vexo
