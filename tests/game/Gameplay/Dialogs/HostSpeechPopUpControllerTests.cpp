/*
 * Plays host speeches and tutorial overlays against a scripted player and reads the outcome from
 * what that player recorded: live views, spoken lines, sounds and calls on the popup. A speech
 * starts when ShowAsync is called and moves on as the test advances the clock, by a scripted Ok, a
 * time-out or a cancelled token. Scripted presses are set before the speech they are meant for.
 */
#include <gtest/gtest.h>

#include "game/Gameplay/Dialogs/HostSpeechPopUpController.h"
#include "game/Gameplay/Dialogs/TutorialModule.h"
#include "support/ScriptedPlayer.h"

namespace Vexo {
namespace {

using InputData = HostSpeechPopUpController::InputData;
using Testing::PlayerAction;
using Testing::ScriptedPlayer;

class HostSpeechTest : public ::testing::Test {
protected:
    int Shown() { return player.Spawner().Live("HostSpeechPopupView"); }

    ScriptedPlayer player;
};

TEST_F(HostSpeechTest, ABubbleClosesByItselfAtItsTimeOut) {
    struct Case {
        float timeout;
    };
    for (const Case c : {Case{6.8f}, Case{1.3f}}) {
        const double start = player.Now();
        const auto speech = HostSpeechPopUpController::ShowAsync("Bonjour", {}, c.timeout);
        // Stops 0.1 s before the time-out and then steps 0.2 s over it: for 6.8 the bubble is
        // looked at near 6.7 s and again near 6.9 s.
        player.Time().RunUntil([&] { return player.Now() - start >= c.timeout - 0.1; });
        EXPECT_EQ(Shown(), 1) << c.timeout;
        player.Advance(0.2);
        EXPECT_EQ(Shown(), 0) << c.timeout;
        ASSERT_TRUE(player.Run(speech));
    }
}

TEST_F(HostSpeechTest, AnOkIsTakenOnlyOnceTheBubbleCanBeSkipped) {
    // The press is due at 0.3 s, yet the bubble is still up at 0.5 s and gone at 0.8 s, so it
    // takes effect between those two looks.
    player.At(0.3, PlayerAction::Ok());
    const auto speech = HostSpeechPopUpController::ShowAsync("Bonjour", {});
    player.Advance(0.5);
    EXPECT_EQ(Shown(), 1);
    player.Advance(0.3);
    EXPECT_EQ(Shown(), 0);
    ASSERT_TRUE(player.Run(speech));
    EXPECT_TRUE(player.ScriptDone());
}

TEST_F(HostSpeechTest, AChainIsSpokenInOrderInOnePopupWithOneWooshEachWayAndQuotesOnlyWhenKept) {
    // The lines are nested, each holding the next. Only the third sets the flag that keeps quotes,
    // so "Deux" loses its own while "Trois" is expected with them.
    const InputData chain("\"Un\"", InputData("\"Deux\"", 1.3f, InputData("\"Trois\"", true)));
    for (int i = 0; i < 3; ++i) player.At(0.0, PlayerAction::Ok());
    const auto speech = HostSpeechPopUpController::ShowAsync(chain, {});
    ASSERT_TRUE(player.Run(speech));
    EXPECT_EQ(player.hostLines, (std::vector<std::string>{"Un", "Deux", "\"Trois\""}));
    EXPECT_EQ(player.Count("spawn HostSpeechPopupView"), 1);
    // One woosh for the popup coming and one for it going; a change of line inside the chain adds
    // none.
    EXPECT_EQ(player.Sound().Count("play woosh"), 2);
    // A speech that ends normally plays its hide animation.
    EXPECT_EQ(player.Count("HostSpeechPopupView.SetSkipNextDisable(true)"), 1);
    EXPECT_EQ(player.Count("HostSpeechPopupView.SetSkipNextDisable(false)"), 1);
}

TEST_F(HostSpeechTest, ACancelledSpeechClosesAtOnceWithoutItsClosingSound) {
    CancellationSource leave;
    const auto speech =
        HostSpeechPopUpController::ShowAsync(InputData("Un", InputData("Deux")), leave.Token());
    // No Ok is scripted, so after one second the first line is still up and the cancel must also
    // keep "Deux" from being spoken.
    player.Advance(1.0);
    leave.Cancel();
    ASSERT_TRUE(player.Run(speech, 1.0));
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(player.hostLines, (std::vector<std::string>{"Un"}));
    EXPECT_EQ(player.Sound().Count("play woosh"), 1);
    EXPECT_EQ(player.Count("HostSpeechPopupView.SetSkipNextDisable(true)"), 1);
    EXPECT_EQ(player.Count("HostSpeechPopupView.SetSkipNextDisable(false)"), 0) << "closes without its hide";
}

TEST_F(HostSpeechTest, ALocalizedLineShowsItsTextOrTheMissingKeyWithTheReplacement) {
    for (int i = 0; i < 2; ++i) player.At(0.0, PlayerAction::Ok());
    const auto known = HostSpeechPopUpController::ShowLocalizedAsync("STEP1_INTRO", "_VAL_", "12", {});
    ASSERT_TRUE(player.Run(known));
    std::string expected = player.Localization().GetText("STEP1_INTRO");
    // The 5 is the length of _VAL_. The localized text must contain that placeholder: without it
    // find returns npos and replace throws std::out_of_range.
    expected.replace(expected.find("_VAL_"), 5, "12");
    EXPECT_EQ(player.hostLines.back(), HostSpeechPopUpController::TextOf(expected));

    const auto missing = HostSpeechPopUpController::ShowLocalizedAsync("NO_SUCH_KEY", {});
    ASSERT_TRUE(player.Run(missing));
    EXPECT_EQ(player.hostLines.back(), "NO_SUCH_KEY");
}

TEST(TutorialModuleTest, EachBonusHasItsOverlayAndNoneHasNone) {
    ScriptedPlayer player;
    const auto none = TutorialModule::Bonus(BonusType::None);
    ASSERT_TRUE(none.IsCompletedSuccessfully());
    EXPECT_FALSE(none.Result().has_value());
    // Names no view, so a spawn of any view would be counted.
    EXPECT_EQ(player.Count("spawn "), 0);

    const auto bomb = TutorialModule::Bonus(BonusType::Bomb);
    ASSERT_TRUE(bomb.IsCompletedSuccessfully() && bomb.Result().has_value());
    EXPECT_EQ(player.Spawner().Live("TutorialBonusBombView"), 1);
    // Disposing this copy of the handle is enough to take the overlay down; the view count is read
    // one frame later.
    auto overlay = *bomb.Result();
    overlay.Dispose();
    player.Frames(1);
    EXPECT_EQ(player.Spawner().Live("TutorialBonusBombView"), 0);
}

}  // namespace
}  // namespace Vexo
