/*
 * Plays shipped tutorial levels and a normal one to the end, with an autoplayer in place of queued
 * input. The autoplayer is stepped from the condition that RunUntil checks as time advances, so it
 * acts while the level is running. Each level must be won with its score equal to the question and
 * word points reported on the way, and must show the bonus lesson and finishing-move offer listed
 * for it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/Gameplay/Dialogs/LevelEndPopUp.h"
#include "game/Gameplay/Step1/GameplayControllerStep1.h"
#include "game/Gameplay/Tutorial/IStep1State.h"
#include "game/Models/GameState.h"
#include "game/Models/LevelSharedData.h"
#include "game/Models/RuntimeGrid.h"
#include "support/ScriptedPlayer.h"
#include "support/Step1Autoplayer.h"
#include "support/Step1Script.h"

namespace Vexo {
namespace {

using Testing::ScriptedPlayer;

TEST(ShippedLevelsTest, TheTutorialLevelsAndLevelSixArePlayedThrough) {
    struct Case {
        int level;
        const char* state;
        bool offers;         // the finishing move is offered between rounds
        const char* lesson;  // the overlay of the bonus the level teaches
    };
    // The shipped tutorial grids end on a question: every level ends in the step-1 victory.
    const Case cases[] = {
        {1, "Vexo.UI.Gameplay.Step1Level1State", false, nullptr},
        {2, "Vexo.UI.Gameplay.Step1Level2State", false, nullptr},
        {3, "Vexo.UI.Gameplay.Step1Level3State", true, "spawn TutorialBonusBombView"},
        {4, "Vexo.UI.Gameplay.Step1Level4State", true, "spawn TutorialBonusLetterView"},
        {6, "Vexo.UI.Gameplay.Step1NormalState", true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level);
        ScriptedPlayer::Options options;
        // Later tries cost a question each, and a stock of 50 leaves the autoplayer room for them.
        options.questions = 50;
        Testing::Step1Script script(options);
        ScriptedPlayer& player = script.player;
        player.StartShippedLevel(c.level);
        ASSERT_EQ(player.Level().Step1State->ToString(), c.state);
        // Counted before the run, so that the check at the end sees only the views the run itself
        // adds.
        const int levelEnds = player.Count("spawn LevelEndView");
        // Held separately because level 1's end clears the level, while the grid is still checked
        // after the run.
        const auto grid = player.Level().CurrentRuntimeGrid;
        Testing::Step1Autoplayer autoplayer(player);
        const auto run = GameplayControllerStep1::StartAsync({});
        const bool ended = player.Time().RunUntil(
            [&] {
                autoplayer.Step();
                return run.IsCompleted();
            },
            60000);
        ASSERT_TRUE(ended);
        ASSERT_TRUE(run.IsCompletedSuccessfully());
        EXPECT_EQ(run.Result(), std::optional<bool>(true));
        EXPECT_EQ(grid->LockedWordsCount(), 0);
        // Tutorial level 1 saves itself, and its level end, shown from its victory, clears
        // the level as it closes.
        const auto saved = player.State().GetLevel("level_1");
        const int score = c.level == 1 && saved ? saved->BestScore : player.Level().Score;
        EXPECT_EQ(score, script.QuestionPoints() + script.WordPoints());
        EXPECT_GT(score, 0);
        EXPECT_EQ(player.Count("VexoButtonPopupView.Show") > 0, c.offers);
        if (c.lesson) {
            EXPECT_GT(player.Count(c.lesson), 0);
        }
        EXPECT_EQ(player.Count("spawn LevelEndView"), levelEnds + (c.level == 1 ? 1 : 0));
    }
}

}  // namespace
}  // namespace Vexo
