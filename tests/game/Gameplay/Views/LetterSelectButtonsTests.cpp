/*
 * Checks the row of letter buttons: its letters are a shuffle of those given, a button turns at
 * most once, and a random turn picks only among face-down buttons that carry a letter. The shared
 * random generator is seeded before each set of buttons is built, so a failure repeats on the next
 * run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/random/Random.h"
#include "game/Gameplay/Views/LetterSelectButtons.h"

namespace Vexo {
namespace {

// Takes the list by value and sorts that copy, so the order held by the buttons is not disturbed.
std::vector<std::string> Sorted(std::vector<std::string> letters) {
    std::sort(letters.begin(), letters.end());
    return letters;
}

TEST(LetterSelectButtonsTest, TheButtonsCarryTheGridLettersShuffledAndTurnOnce) {
    // A shuffle may by chance leave ten letters in order. The fixed seed keeps the check for a
    // changed order from failing now and then.
    Engine::Random::Shared().Seed(7);
    const std::vector<std::string> letters = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};
    LetterSelectButtons buttons(letters, letters.size());
    EXPECT_EQ(Sorted(buttons.Letters()), letters);
    EXPECT_NE(buttons.Letters(), letters) << "the shuffle left the list in order";

    EXPECT_EQ(buttons.Turn(3), buttons.Letters()[3]);
    EXPECT_TRUE(buttons.IsTurned(3));
    EXPECT_EQ(buttons.Turn(3), std::nullopt) << "a turned button turned again";
    EXPECT_EQ(buttons.Turn(10), std::nullopt) << "a button past the last";
}

TEST(LetterSelectButtonsTest, TheRandomButtonTurnsOnlyFaceDownButtons) {
    // The expected count is the smaller of the number needed and the face-down buttons that have a
    // letter. With six buttons and 1, 2, 3 and 5 turned, only 0 and 4 remain, so asking for 4
    // yields 2.
    struct Case {
        const char* name;
        std::size_t letterCount;
        std::size_t buttonCount;
        std::vector<std::size_t> turnedFirst;
        int needed;
        std::size_t expectedTurned;
    };
    const Case cases[] = {
        {"5 needed, 3 turned: exactly the 2 missing", 10, 10, {0, 4, 7}, 2, 2},
        {"none turned yet", 10, 10, {}, 5, 5},
        {"fewer face down than needed: all that remain", 6, 6, {1, 2, 3, 5}, 4, 2},
        {"more buttons than letters: the extra ones never turn", 3, 5, {}, 5, 3},
        {"fewer buttons than letters", 8, 4, {0}, 5, 3},
        {"nothing needed", 10, 10, {}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One seed could miss a bad pick by luck, so each case runs with twenty.
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            Engine::Random::Shared().Seed(seed);
            std::vector<std::string> letters;
            for (std::size_t i = 0; i < c.letterCount; ++i) letters.push_back(std::string(1, char('A' + i)));
            LetterSelectButtons buttons(letters, c.buttonCount);
            // Turn gives an empty result for a button it cannot turn, so this stops the test if
            // the starting position was not reached.
            for (auto button : c.turnedFirst) ASSERT_TRUE(buttons.Turn(button));

            const auto picked = buttons.TurnRandom(c.needed);
            ASSERT_EQ(picked.size(), c.expectedTurned);
            std::set<int> seen;
            for (const auto& turn : picked) {
                EXPECT_TRUE(seen.insert(turn.button).second) << "button " << turn.button << " picked twice";
                EXPECT_EQ(std::count(c.turnedFirst.begin(), c.turnedFirst.end(),
                                     static_cast<std::size_t>(turn.button)),
                          0)
                    << "button " << turn.button << " was already turned";
                // With three letters on five buttons, a picked index must be below 3.
                EXPECT_LT(static_cast<std::size_t>(turn.button), std::min(c.letterCount, c.buttonCount));
                EXPECT_EQ(turn.letter, buttons.Letters()[static_cast<std::size_t>(turn.button)]);
                EXPECT_TRUE(buttons.IsTurned(static_cast<std::size_t>(turn.button)));
            }
        }
    }
}

}  // namespace
}  // namespace Vexo
