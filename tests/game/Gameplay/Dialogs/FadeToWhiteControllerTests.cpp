/*
 * Runs the fade with several lengths on the scripted clock and checks that cancelling its token
 * does not shorten it, and that a zero, negative or NaN length ends with no time passed.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/Gameplay/Dialogs/FadeToWhiteController.h"
#include "support/ScriptedPlayer.h"

namespace Vexo {
namespace {

using Testing::ScriptedPlayer;

TEST(FadeToWhiteControllerTest, TheFadeLastsItsSecondsAndNothingCancelsIt) {
    struct Case {
        const char* name;
        float seconds;
        double atLeast;
        double atMost;
    };
    const Case cases[] = {
        {"a quarter second", 0.25f, 0.25, 0.34},
        {"half a second", 0.5f, 0.5, 0.57},
        {"no length", 0.0f, 0.0, 0.0},
        {"a negative length", -1.0f, 0.0, 0.0},
        {"not a number", std::numeric_limits<float>::quiet_NaN(), 0.0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPlayer player;
        CancellationSource leaving;
        const double start = player.Now();
        const auto fade = FadeToWhiteController::StartAsync(c.seconds, leaving.Token());
        // Cancelled right after the start, so a fade that obeyed the token would end before
        // atLeast.
        leaving.Cancel();
        ASSERT_TRUE(player.Run(fade, 2.0));
        EXPECT_TRUE(fade.IsCompletedSuccessfully());
        // The 1e-6 absorbs rounding in the difference between two clock readings.
        EXPECT_GE(player.Now() - start + 1e-6, c.atLeast);
        EXPECT_LE(player.Now() - start, c.atMost + 1e-6);
    }
}

}  // namespace
}  // namespace Vexo
