/*
 * Runs one timed offer per case against a scripted player and checks the answer, how long the
 * offer stayed open and that its view was hidden exactly once. A tap has to be scripted before the
 * offer starts, with times counted from the moment read as its start.
 */
#include <gtest/gtest.h>

#include "game/Gameplay/Step1/VexoButtonPopupController.h"
#include "support/ScriptedPlayer.h"

namespace Vexo {
namespace {

using Testing::ScriptedPlayer;

TEST(VexoButtonPopupTest, TheOfferIsTakenOnlyByItsButtonBeforeItLapses) {
    struct Case {
        const char* name;
        double tapAt;  // seconds after the offer opens; negative for no tap
        bool beside;
        bool taken;
        double endsBefore;
    };
    // The button shows for the pause before the next question (1.8 s), then hides.
    const Case cases[] = {
        {"taken", 1.0, false, true, 1.3},
        {"nothing done", -1.0, false, false, 2.1},
        {"a tap beside the button", 0.5, true, false, 2.1},
        {"too late", 2.5, false, false, 2.1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPlayer player;
        const double start = player.Now();
        if (c.tapAt >= 0.0) {
            if (c.beside)
                player.TapBesideVexoOffer(start + c.tapAt);
            else
                player.TakeVexoOffer(start + c.tapAt);
        }
        const auto offer = VexoButtonPopupController::StartAsync();
        ASSERT_TRUE(player.Run(offer, 10.0));
        EXPECT_EQ(offer.Result(), c.taken);
        EXPECT_LT(player.Now() - start, c.endsBefore);
        // A lapsed offer must last its full 1.8 s and be over before 2.1 s, so the tap scripted
        // for 2.5 s finds it closed.
        if (!c.taken) {
            EXPECT_GT(player.Now() - start, 1.8);
        }
        EXPECT_EQ(player.Count("VexoButtonPopupView.Hide"), 1);
        EXPECT_EQ(player.Count("VexoButtonPopupView.OnCancel"), 0);
    }
}

}  // namespace
}  // namespace Vexo
