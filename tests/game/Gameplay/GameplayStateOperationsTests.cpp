/*
 * Runs the victory steps of GameplayStateOperations on a won level and checks the host's line, the
 * reward added to the player's state and the analytics event. The fixture puts level 8 in play
 * with a reward of three questions, and tests change that reward or the tutorial state before
 * calling Win. With the tutorial state set, the victory also saves the completion and runs the
 * level-end popup, which clears the level data.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Gameplay/Dialogs/LevelEndPopUp.h"
#include "game/Gameplay/GameplayStateOperations.h"
#include "game/Gameplay/Tutorial/Step1Level1State.h"
#include "game/Models/GameLevel.h"
#include "game/Models/GameState.h"
#include "game/Models/Level.h"
#include "game/Models/LevelSharedData.h"
#include "game/Models/RuntimeGrid.h"
#include "support/ScriptedPlayer.h"

namespace Vexo {
namespace {

using Testing::PlayerAction;
using Testing::ScriptedPlayer;

class VictoryTest : public ::testing::Test {
protected:
    VictoryTest() {
        player.StartLevel(8, {"CHAT", "CHIEN"});
        player.Level().CurrentLevel->RewardType = Currency::Questions;
        player.Level().CurrentLevel->RewardQuantity = 3;
    }

    // A failed ASSERT in here leaves this helper only, and the calling test goes on with its own
    // checks.
    void Win(bool step1 = true) {
        GameplayStateOperations operations;
        const auto victory = step1 ? operations.VictoryStep1({}) : operations.VictoryStep2({});
        ASSERT_TRUE(player.Run(victory));
        ASSERT_TRUE(victory.IsCompletedSuccessfully());
    }
    std::string Text(const char* key) { return player.Localization().GetText(key); }

    ScriptedPlayer player;
};

TEST_F(VictoryTest, ADueRewardIsSpokenGrantedClaimedAndReported) {
    Win();
    ASSERT_EQ(player.hostLines.size(), 1u);
    std::string expected = Text("STEP1_VICTORY_REWARD");
    // Builds the line as the player should hear it: both placeholders are filled, 10 and 5 being
    // their lengths, and the quotes are then removed because the spoken line carries none.
    expected.replace(expected.find("_QUANTITY_"), 10, "3");
    expected.replace(expected.find("_VAL_"), 5, Text("INGAME_REWARD_QUESTIONS"));
    expected.erase(std::remove(expected.begin(), expected.end(), '"'), expected.end());
    EXPECT_EQ(player.hostLines[0], expected);
    // The player starts with 10 questions, so the reward of 3 makes 13.
    EXPECT_EQ(player.State().Questions(), 13);
    EXPECT_TRUE(player.State().IsRewardClaimed("level_8"));
    ASSERT_EQ(player.Analytics().events.size(), 1u);
    EXPECT_EQ(player.Analytics().events[0].name, "bonus_claimed");
    EXPECT_EQ(player.Analytics().events[0].parameters,
              (IAnalyticsSystem::Parameters{{"bonus_type", "Questions"}, {"ev_quantity", "3"}}));
}

TEST_F(VictoryTest, ARewardNotDueOnlySpeaksTheVictoryLine) {
    struct Case {
        Currency kind;
        int quantity;
        bool claimed;
        bool step1;
    };
    // The rows stand for a claimed reward, no currency and a zero quantity; the last one goes
    // through the step 2 victory and expects that step's line.
    for (const Case c : {Case{Currency::Bomb, 2, true, true}, Case{Currency::None, 2, false, true},
                         Case{Currency::Letter, 0, false, false}}) {
        player.hostLines.clear();
        player.Level().CurrentLevel->RewardType = c.kind;
        player.Level().CurrentLevel->RewardQuantity = c.quantity;
        if (c.claimed) player.State().ClaimReward("level_8");
        // Read before the win, so that the comparison shows whether the two bombs of the claimed
        // reward were granted again.
        const int bombs = player.State().Bombs;
        Win(c.step1);
        ASSERT_EQ(player.hostLines.size(), 1u);
        EXPECT_EQ(player.hostLines[0],
                  HostSpeechPopUpController::TextOf(Text(c.step1 ? "STEP1_VICTORY" : "STEP2_VICTORY")));
        EXPECT_EQ(player.State().Bombs, bombs);
    }
    EXPECT_TRUE(player.Analytics().events.empty());
}

TEST_F(VictoryTest, TutorialLevelOneSavesItsCompletionAndRunsTheLevelEndWhetherOrNotTheRewardIsDue) {
    player.Level().Step1State = std::make_shared<Step1Level1State>();
    // Level, grid and runtime grid are kept because closing the level-end popup clears them from
    // the shared data, and the second win needs the same ones.
    const auto level = player.Level().CurrentLevel;
    const auto grid = player.Level().CurrentGrid;
    const auto runtimeGrid = player.Level().CurrentRuntimeGrid;
    // One of the two words is found, which gives the 50 percent expected on the popup and in the
    // saved level.
    player.Level().CurrentRuntimeGrid->UnlockWord(u"CHAT");
    player.Level().Score = 40;
    Win();
    EXPECT_EQ(player.Count("LevelEndView.ShowDescription(50, "), 1) << "the level end shows the result";
    ASSERT_NE(player.State().GetLevel("level_8"), nullptr);
    EXPECT_EQ(player.State().GetLevel("level_8")->BestPercent, 50);
    EXPECT_EQ(player.Level().JustFinishedLevel, level) << "first completion";
    EXPECT_EQ(player.State().Questions(), 13);
    EXPECT_EQ(player.Count("spawn LevelEndView"), 1);

    // A merged sync already claimed the reward: the level still ends, nothing more is granted.
    // (Closing the level end cleared the level; it is played again.)
    player.Level().CurrentLevel = level;
    player.Level().CurrentGrid = grid;
    player.Level().CurrentRuntimeGrid = runtimeGrid;
    // The first win set this, so it is emptied here; otherwise the check after the second win
    // could not tell an old value from a new one.
    player.Level().JustFinishedLevel = nullptr;
    // CHAT is still unlocked in the kept runtime grid, so CHIEN completes it and the best percent
    // rises from 50 to 100.
    player.Level().CurrentRuntimeGrid->UnlockWord(u"CHIEN");
    Win();
    EXPECT_EQ(player.State().GetLevel("level_8")->BestPercent, 100);
    EXPECT_EQ(player.Level().JustFinishedLevel, nullptr) << "only on the first completion";
    EXPECT_EQ(player.State().Questions(), 13);
    EXPECT_EQ(player.Count("spawn LevelEndView"), 2);
    // Counts over both wins: the second one reports no reward, just as the questions stay at 13.
    EXPECT_EQ(player.Analytics().events.size(), 1u);
}

}  // namespace
}  // namespace Vexo
