/*
 * Checks the level view's rules as plain calculations with no view built: reading a swipe and
 * choosing its word, placing cells and the kept row, ordering the step 2 reveal, and pacing the
 * countdown. Most are single calls with a table of results. The countdown differs, as its frames
 * depend on the pose carried over from earlier ones.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "game/Gameplay/Views/LevelViewRules.h"
#include "game/Models/Grid.h"
#include "game/Models/GridWord.h"
#include "game/Models/RuntimeGrid.h"

namespace Vexo {
namespace {

using namespace LevelViewRules;

TEST(LevelViewRules, ASwipeNeedsMoreThanTwoPixelsAndTiesGoVertical) {
    struct Case {
        float dx, dy;
        std::optional<Direction> direction;
    };
    // Exactly 2 pixels is not yet a swipe. A move of 1.4 by 1.4 is about 1.98 long and is refused
    // too, although its sides add up to 2.8. The sign plays no part in the direction.
    const Case cases[] = {
        {2.0f, 0.0f, std::nullopt},           {0.0f, -2.0f, std::nullopt},
        {1.4f, 1.4f, std::nullopt},           {2.01f, 0.0f, Direction::Horizontal},
        {-5.0f, 1.0f, Direction::Horizontal}, {3.0f, 3.0f, Direction::Vertical},
        {-4.0f, -4.0f, Direction::Vertical},  {1.0f, -6.0f, Direction::Vertical},
    };
    for (const auto& c : cases) EXPECT_EQ(SwipeDirection(c.dx, c.dy), c.direction) << c.dx << ", " << c.dy;
}

TEST(LevelViewRules, ASwipeTakesTheWordOfItsDirectionFirstThenAnyAccepted) {
    // Crossing at the first cell.
    const auto across = std::make_shared<GridWord>("CHAT", 1, 1, "H", "", "");
    const auto down = std::make_shared<GridWord>("CRI", 1, 1, "V", "", "");
    // The vertical word comes first on purpose: a horizontal swipe that merely took the first word
    // of the list would return the wrong one.
    const std::vector<std::shared_ptr<GridWord>> both{down, across};
    const auto all = [](const std::shared_ptr<GridWord>&) { return true; };
    const auto notAcross = [&](const std::shared_ptr<GridWord>& w) { return w != across; };
    const auto none = [](const std::shared_ptr<GridWord>&) { return false; };

    EXPECT_EQ(SwipedWord(both, Direction::Horizontal, all), across);
    EXPECT_EQ(SwipedWord(both, Direction::Vertical, all), down);
    EXPECT_EQ(SwipedWord(both, Direction::Horizontal, notAcross), down) << "the other direction when refused";
    EXPECT_EQ(SwipedWord(both, Direction::Horizontal, none), nullptr);
    EXPECT_EQ(SwipedWord({}, Direction::Vertical, all), nullptr) << "a cell no locked word crosses";
    EXPECT_EQ(SwipedWord(both, Direction::Horizontal, {}), across) << "no predicate takes every word";
}

TEST(LevelViewRules, CellsAreLineMajorAndTheKeptRowIsCentred) {
    EXPECT_EQ(CellIndex(0, 0, 9), 0);
    EXPECT_EQ(CellIndex(8, 0, 9), 8);
    EXPECT_EQ(CellIndex(0, 1, 9), 9);
    // The index is line times width plus column, here 2 * 9 + 5 = 23.
    EXPECT_EQ(CellIndex(5, 2, 9), 23);

    // Cell i of n lies at (i - (n - 1) / 2) * w, so the row is centred on zero. The first of five
    // is at -2 * 104 = -208, and the first of four at -1.5 * 104 = -156.
    const float w = 104.0f;
    const std::vector<float> five{-2 * w, -w, 0, w, 2 * w};
    const std::vector<float> four{-1.5f * w, -0.5f * w, 0.5f * w, 1.5f * w};
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(KeptRowX(i, 5, w), five[static_cast<std::size_t>(i)]);
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(KeptRowX(i, 4, w), four[static_cast<std::size_t>(i)]);
    EXPECT_FLOAT_EQ(KeptRowX(0, 1, w), 0.0f);
}

TEST(LevelViewRules, TheStep2RevealGoesLetterByLetterColumnsFirst) {
    const auto grid = std::make_shared<Grid>(
        std::vector<std::shared_ptr<GridWord>>{std::make_shared<GridWord>("ABA", 1, 1, "H", "", ""),
                                               std::make_shared<GridWord>("AB", 1, 1, "V", "", "")},
        "Thème", std::vector<std::string>{"A", "B"});
    const RuntimeGrid runtime(grid);
    const auto order = Step2RevealOrder(runtime, {"B", "A", "Z", "AB"});
    const std::vector<Reveal> expected{
        {{0, 1}, u'B'},
        {{1, 0}, u'B'},
        {{0, 0}, u'A'},
        {{2, 0}, u'A'},
    };
    EXPECT_EQ(order, expected);
}

TEST(LevelViewRules, TheCountdownTiltsAndBeepsEachNewSecondFromTen) {
    struct Step {
        float left;
        bool visible;
        int shown;
        bool flip;
        bool halo;
        const char* beep;
    };
    // The rows form one sequence and their order matters. Time is cut down to whole seconds, so
    // 10.4 and 10.1 both show 10, and the second of them neither tilts nor beeps. The halo stays
    // on from 10 down, the sound changes at 3, and 0 is silent.
    const Step steps[] = {
        {12.2f, true, 12, false, false, ""},
        {10.4f, true, 10, true, true, "chrono_bip_2"},
        {10.1f, true, 10, false, true, ""},
        {9.9f, true, 9, true, true, "chrono_bip_2"},
        {4.0f, true, 4, true, true, "chrono_bip_2"},
        {3.0f, true, 3, true, true, "chrono_bip_1"},
        {2.5f, false, 2, true, true, ""},  // hidden: no beep
        {0.5f, true, 0, true, true, ""},
    };
    CountdownSchedule schedule;
    // The last second at which the tilt flipped, empty until the first flip. It is handed back to
    // Next, which compares it with the current second to recognise a new one.
    std::optional<int> pose;
    for (const auto& s : steps) {
        const auto frame = schedule.Next(s.left, s.visible, pose);
        EXPECT_EQ(frame.seconds, s.shown) << s.left;
        EXPECT_EQ(frame.flipTilt, s.flip) << s.left;
        EXPECT_EQ(frame.halo, s.halo) << s.left;
        EXPECT_EQ(frame.beep, s.beep) << s.left;
        if (frame.flipTilt) pose = frame.seconds;
    }
    // No time left to show means hidden, and no limit means shown. With a limit, whole seconds
    // count: 90.9 still passes as 90, while 91.2 is 91 and too early.
    EXPECT_FALSE(CountdownSchedule::Visible(std::nullopt, std::nullopt));
    EXPECT_TRUE(CountdownSchedule::Visible(120.0f, std::nullopt));
    EXPECT_FALSE(CountdownSchedule::Visible(91.2f, 90.0f));
    EXPECT_TRUE(CountdownSchedule::Visible(90.9f, 90.0f));
}

}  // namespace
}  // namespace Vexo
