/*
 * Drives the popup at the end of a level and the game-over popup with scripted button presses,
 * then checks the calls on the views, the routes taken and what is left in the shared level data.
 * A test sets a result, starts the popup and runs the clock until its task ends. After the last
 * level is won, the popup also waits for a content check, whose outcome the test supplies through
 * ContentCheckController. That controller keeps its state outside the fixture, so it is reset
 * before and after a test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Gameplay/Dialogs/ContentCheckController.h"
#include "game/Gameplay/Dialogs/GameOverPopupController.h"
#include "game/Gameplay/Dialogs/LevelEndPopUp.h"
#include "game/Models/AppConfig.h"
#include "game/Models/Level.h"
#include "game/Models/LevelSharedData.h"
#include "game/Models/World.h"
#include "support/ScriptedPlayer.h"

namespace Vexo {
namespace {

using Testing::PlayerAction;
using Testing::ScriptedPlayer;

// Indexes passed to PlayerAction::Button for LevelEndView; they have to match the numbering that
// view uses.
enum Button { Replay = 0, Help = 2 };

class LevelEndTest : public ::testing::Test {
protected:
    LevelEndTest() {
        ContentCheckController::ResetForTests();
        player.StartLevel(6, {"CHAT", "CHIEN"});
    }
    ~LevelEndTest() override { ContentCheckController::ResetForTests(); }

    LevelSharedData& Level() { return player.Level(); }
    // The score is derived from the percent so that one number fixes both: 40 gives 120, the pair
    // expected later in ShowDescription(40, 120, false).
    void Result(int percent, bool vexo = false) {
        Level().Percent = percent;
        Level().Score = percent * 3;
        Level().Vexo = vexo;
    }
    // The current level as the last level of the catalogue's last world.
    void MakeItTheLastLevel() {
        // The current level comes last in its world, behind a blank one, and that world comes last
        // behind an empty one, so it is the last by both measures. The cache is cleared after the
        // swap so that no answer about the former worlds is used.
        auto world = std::make_shared<World>();
        world->Levels = {std::make_shared<Vexo::Level>(), Level().CurrentLevel};
        player.Catalogue().Worlds = {std::make_shared<World>(), world};
        player.Catalogue().ClearCache();
    }
    // Gives the position of the first recorded call that starts with the text, or -1 if there is
    // none. Since -1 sorts before any real position, an order check with it also needs a count
    // showing that the earlier call took place.
    int Index(std::string_view call) const {
        const auto it = std::find_if(player.calls.begin(), player.calls.end(),
                                     [&](const std::string& c) { return c.starts_with(call); });
        return it == player.calls.end() ? -1 : static_cast<int>(it - player.calls.begin());
    }

    ScriptedPlayer player;
};

TEST_F(LevelEndTest, ShowsTheResultAndReplayOrCloseLeadBackToTheMap) {
    struct Case {
        const char* what;
        std::string type;
        bool replay;
    };
    const Case cases[] = {
        {"step 1, replay", "Step1", true},
        {"step 1, close", "Step1", false},
        {"step 2, replay", "Step2", true},
        {"step 2, close", "Step2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The player is shared by the cases, and closing the popup sets the current level to null,
        // so a level is started afresh and the records of the previous case are dropped.
        player.StartLevel(6, {"CHAT", "CHIEN"});
        player.calls.clear();
        player.Router().routes.clear();
        // Held here because the popup may clear the shared pointer; the replay check compares
        // against this very level.
        const auto level = Level().CurrentLevel;
        level->Type = c.type;
        // A replay case leaves this true, which would spoil the close case after it.
        Level().NeedReplay = false;
        Result(40);
        // Uses the current time, not 0, because the clock runs on from case to case. The close
        // cases script no press at all.
        if (c.replay) player.At(player.Now(), PlayerAction::Button(Replay, "LevelEndView"));
        const double start = player.Now();
        const auto end = LevelEndPopUp::StartAsync();
        ASSERT_TRUE(player.Run(end, 5.0));
        EXPECT_TRUE(end.IsCompletedSuccessfully());

        EXPECT_EQ(player.Count("LevelEndView.SetButtons(defeat)"), 1) << "40 % has no star";
        EXPECT_EQ(player.Count("LevelEndView.ShowTitle(6)"), 1);
        EXPECT_EQ(player.Count("LevelEndView.ShowDescription(40, 120, false)"), 1);
        EXPECT_EQ(player.Count("LevelEndView.ShowStars(0)"), 1);
        EXPECT_EQ(player.Router().routes, std::vector<std::string>{"WorldMapController"});
        const bool step2 = c.type == "Step2";
        EXPECT_EQ(player.Count("FadeToWhiteView.SetDuration(0.25)"), step2 ? 1 : 0);
        if (step2) {
            // The white view has to be up before the popup is handed back, so the popup leaves
            // behind the fade.
            EXPECT_LT(Index("spawn FadeToWhiteView"), Index("return LevelEndView"));
        }
        EXPECT_EQ(player.Count("return LevelEndView"), 1) << "the popup is taken down";
        EXPECT_EQ(Level().NeedReplay, c.replay);
        EXPECT_EQ(Level().CurrentLevel, c.replay ? level : nullptr)
            << "replay keeps the level, close clears it";
        // Reset on both ways out, although Result had set it to 120.
        EXPECT_EQ(Level().Score, 0);
        if (!c.replay) {
            EXPECT_GE(player.Now() - start, player.AnimationSeconds() - 1e-6);
        }
    }
}

TEST_F(LevelEndTest, TheRulesShowTheLevelsStepThenThePopupWaitsAgain) {
    Result(80);
    // Help does not end the popup: the rules open in the mode of the level's step, are returned,
    // and the popup then still has to close and route to the map.
    player.At(0.0, PlayerAction::Button(Help, "LevelEndView"));
    const auto end = LevelEndPopUp::StartAsync();
    ASSERT_TRUE(player.Run(end, 5.0));
    EXPECT_EQ(player.Count("LevelEndView.SetButtons(victory)"), 1);
    EXPECT_EQ(player.Count("RulesPopupView.ShowWithMode(Step1)"), 1);
    EXPECT_EQ(player.Count("return RulesPopupView"), 1) << "the rules are taken down";
    EXPECT_EQ(player.Router().routes, std::vector<std::string>{"WorldMapController"}) << "closed afterwards";
}

TEST_F(LevelEndTest, AnOwedContentCheckStartsAtEveryOpening) {
    LevelEndPopUp::MustRunContentCheck = true;
    // Set to another case beforehand, so that finding Initial afterwards proves the opening itself
    // chose it.
    ContentCheckController::SetCurrentCheckCase(ContentCheckController::CheckCase::Completion);
    const auto end = LevelEndPopUp::StartAsync();
    ASSERT_TRUE(player.Run(end, 5.0));
    EXPECT_EQ(player.Router().parallel, std::vector<std::string>{"ContentCheckController"});
    EXPECT_EQ(ContentCheckController::CurrentCheckCase(), ContentCheckController::CheckCase::Initial);
    EXPECT_TRUE(LevelEndPopUp::MustRunContentCheck) << "only the check clears it";
}

TEST_F(LevelEndTest, TheLastLevelWonLooksForNewContentAndEndsTheGameWithoutIt) {
    struct Case {
        const char* what;
        int percent;
        std::optional<UpdateContentResult> checkEnds;  // none: the check never ends
        bool checkStarts;
        bool gameOver;
    };
    // The limit lies between 40 and 50: a result of 50 % still counts as won and starts the check,
    // while 40 % starts none and so cannot end the game.
    const Case cases[] = {
        {"new content", 80, UpdateContentResult::Success, true, false},
        {"nothing new", 80, UpdateContentResult::EmptyFile, true, true},
        {"a failed check", 50, UpdateContentResult::UnpackFailure, true, true},
        {"a check that never ends", 80, std::nullopt, true, true},
        {"a defeat", 40, UpdateContentResult::Success, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player.StartLevel(6, {"CHAT", "CHIEN"});
        MakeItTheLastLevel();
        player.calls.clear();
        player.Router().routes.clear();
        player.Router().parallel.clear();
        // If this stale Success were not cleared, the popup would take it for the new check's
        // answer and the cases that expect a game over would show none.
        ContentCheckController::SetLastResult(UpdateContentResult::Success);  // an earlier check's
        Result(c.percent);
        // What the map finds when it starts, and when the check ends.
        std::shared_ptr<Vexo::Level> levelAtRoute = Level().CurrentLevel;
        player.Router().onRoute = [&](const std::string&) { levelAtRoute = Level().CurrentLevel; };

        const auto end = LevelEndPopUp::StartAsync();
        // After one second the popup has cleared the level and started the check, but its task
        // must still be pending.
        player.Advance(1.0);
        EXPECT_EQ(Level().CurrentLevel, nullptr) << "cleared before the wait for the check";
        if (c.checkStarts) {
            EXPECT_FALSE(end.IsCompleted()) << "the popup waits for the check";
            EXPECT_EQ(player.Router().parallel, std::vector<std::string>{"ContentCheckController"});
            EXPECT_EQ(ContentCheckController::CurrentCheckCase(),
                      ContentCheckController::CheckCase::Completion);
            EXPECT_FALSE(ContentCheckController::LastResult().has_value()) << "the earlier result is cleared";
            // The map chooses a level of its own meanwhile: it stays chosen.
            auto chosen = std::make_shared<Vexo::Level>();
            Level().CurrentLevel = chosen;
            if (c.checkEnds) ContentCheckController::SetLastResult(*c.checkEnds);
            // For the check that never ends nothing is set, so the popup has to give up by itself
            // after ContentCheckWaitSeconds; the two extra seconds leave room for what follows.
            ASSERT_TRUE(player.Run(end, LevelEndPopUp::ContentCheckWaitSeconds + 2.0));
            // Clearing the level after the wait, not before it, would wipe out the one chosen in
            // the meantime.
            EXPECT_EQ(Level().CurrentLevel, chosen);
        } else {
            EXPECT_TRUE(player.Router().parallel.empty());
        }
        ASSERT_TRUE(player.Run(end, 2.0));
        EXPECT_TRUE(end.IsCompletedSuccessfully());
        EXPECT_EQ(player.Count("spawn GameOverPopupView"), c.gameOver ? 1 : 0);
        // The hook holds a reference to a local of this iteration, so it must be gone before the
        // iteration ends.
        player.Router().onRoute = nullptr;
        // A game-over popup still up would make the next case's run end at once without a spawn,
        // and its count would fail.
        GameOverPopupController::Stop();
        player.Frames(2);
    }
}

TEST_F(LevelEndTest, OneGameOverPopupAtATime) {
    const auto first = GameOverPopupController::StartAsync();
    player.Frames(2);
    // A second run of the popup's controller while it is shown.
    const auto second = GameOverPopupController::GetOrCreate().RunAsync({});
    player.Frames(1);
    EXPECT_TRUE(second.IsCompletedSuccessfully()) << "ends at once";
    // The refused second run must leave the first one alone: its task goes on and its popup waits
    // for the button.
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_EQ(player.Count("spawn GameOverPopupView"), 1);
    player.At(player.Now(), PlayerAction::Button(0, "GameOverPopupView"));
    ASSERT_TRUE(player.Run(first, 2.0));
    EXPECT_EQ(player.Count("return GameOverPopupView"), 1);
    // The controller is shared between runs, so it must not hold on to a view that has been
    // returned.
    EXPECT_FALSE(GameOverPopupController::GetOrCreate().View());
}

}  // namespace
}  // namespace Vexo
