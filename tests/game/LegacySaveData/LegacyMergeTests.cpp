#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/LegacySaveData/LegacyAchievements.h"
#include "game/LegacySaveData/LevelsLegacyData.h"
#include "game/Models/Achievement.h"
#include "game/Models/AchievementData.h"
#include "game/Models/GameLevel.h"
#include "game/Models/GameState.h"

namespace Vexo {
namespace {

// A player of this edition who opened world A1's chest, claimed level 7's reward before
// scoring on it, and has progress on one achievement.
std::shared_ptr<GameState> PlayedState() {
    auto state = std::make_shared<GameState>();
    state->OpenChestWorlds = {"A1"};
    auto claimed = std::make_shared<GameLevel>();
    claimed->Id = "level_7";
    claimed->ClaimedReward = true;
    state->CompletedLevels.push_back(claimed);
    auto achievement = std::make_shared<AchievementData>();
    achievement->id = "partie_5";
    achievement->progress = 4;
    state->achievementDatas.push_back(achievement);
    return state;
}

TEST(LegacyMerge, AnImportNeverUndoesOrRepeatsWhatTheStateHolds) {
    auto state = PlayedState();
    // The old edition saw level 7 reached without a score, and the same chest opened.
    LevelsLegacyData levels(R"({
        "A1": {"status": "", "chestStatus": "DatasWorld.chestStatusOpened"},
        "A2": {"status": "", "chestStatus": "DatasWorld.chestStatusOpened"},
        "level_7": {"status": "done", "bestPercent": 0, "bestScore": 0}
    })");
    levels.Apply(*state);
    EXPECT_EQ(state->OpenChestWorlds, (std::vector<std::string>{"A1", "A2"}));
    const auto level = state->GetLevel("level_7");
    ASSERT_TRUE(level);
    EXPECT_TRUE(level->ClaimedReward) << "a claimed reward that turned unclaimed could be granted twice";
    EXPECT_EQ(state->CompletedLevels.size(), 1u);

    auto five = std::make_shared<Achievement>();
    five->Id = "partie_5";
    five->Quantity = 5;
    LegacyAchievements achievements(R"({"partie_5": 2, "vu": true})", {five});
    achievements.Apply(*state);
    ASSERT_EQ(state->achievementDatas.size(), 2u);
    EXPECT_EQ(state->GetAchievementData("partie_5")->progress, 4) << "the better progress stays";
    EXPECT_FALSE(state->GetAchievementData("partie_5")->isAchieved);
    EXPECT_TRUE(state->GetAchievementData("vu")->isAchieved);

    // Importing the same saves a second time changes nothing more.
    LevelsLegacyData(R"({"A1": {"status": "", "chestStatus": "DatasWorld.chestStatusOpened"}})")
        .Apply(*state);
    LegacyAchievements(R"({"partie_5": 5})", {five}).Apply(*state);
    EXPECT_EQ(state->OpenChestWorlds, (std::vector<std::string>{"A1", "A2"}));
    ASSERT_EQ(state->achievementDatas.size(), 2u);
    EXPECT_EQ(state->GetAchievementData("partie_5")->progress, 5);
    EXPECT_TRUE(state->GetAchievementData("partie_5")->isAchieved);
}

}  // namespace
}  // namespace Vexo
