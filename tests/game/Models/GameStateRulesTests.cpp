/*
 * Covers the rules that turn saved progress into what the game shows: stars, level, world, chest
 * and universe statuses, stocks, achievements, and merging with the server's data. A GameState
 * reaches the catalogue, the clock and its events through the links of a fixture, so tests link a
 * state before asking it about worlds. Statuses are cached inside the state; its own methods empty
 * the cache when progress changes, but direct edits to its lists do not. Tests therefore fill the
 * lists before the first question, or use a fresh state for each case.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "game/Backend/Endpoints/Saves/SyncData.h"
#include "game/Models/LevelNumHelper.h"
#include "game/Models/StarsHelper.h"
#include "game/Models/SyncErrorData.h"
#include "support/StateFixture.h"

namespace Vexo {
namespace {

using Testing::MakeLevel;
using Testing::MakeWorld;
using Testing::StateFixture;

// The fixture is declared before the state, so it is built first and destroyed last, and the links
// outlast the state that uses them.
class GameStateRules : public ::testing::Test {
protected:
    GameStateRules() { state.Link(fixture.links); }

    StateFixture fixture;
    GameState state;
};

TEST(LevelNumHelperTest, ReadsTheNumberAfterTheLastUnderscore) {
    // An unreadable number gives 0, and so does one too large for an int, like 99999999999. The
    // next id after "junk" is therefore level_1, from 0 + 1.
    const std::vector<std::pair<std::string, int>> cases = {
        {"level_12", 12}, {"7", 7},      {"a_b_3", 3}, {"level_ 4 ", 4}, {"level_-2", -2},
        {"level_x", 0},   {"level_", 0}, {"", 0},      {"level_3a", 0},  {"level_99999999999", 0},
    };
    for (const auto& [id, expected] : cases) EXPECT_EQ(LevelNumHelper::GetLevelNum(id), expected) << id;
    EXPECT_EQ(LevelNumHelper::CreateLevelId(5), "level_5");
    EXPECT_EQ(LevelNumHelper::CreateNextLevelId("level_9"), "level_10");
    EXPECT_EQ(LevelNumHelper::CreateNextLevelId("junk"), "level_1");
}

TEST(StarsHelperTest, ThresholdsAndFinishingMove) {
    struct Case {
        int percent;
        bool vexo;
        int stars;
    };
    // One star from 50 percent, two from 70. The third needs the finishing move as well as 70
    // percent; below that the move adds nothing, so 69 with it still gives one star.
    for (const auto& c : std::vector<Case>{{0, false, 0},
                                           {49, true, 0},
                                           {50, false, 1},
                                           {69, true, 1},
                                           {70, false, 2},
                                           {70, true, 3},
                                           {100, false, 2},
                                           {100, true, 3}}) {
        EXPECT_EQ(StarsHelper::GetStars(c.percent, c.vexo), c.stars) << c.percent << " " << c.vexo;
    }
}

TEST_F(GameStateRules, NegativeStockReadsAndStoresAsZero) {
    // The raw setter takes a negative number. Once Questions() has been read, the raw value is 0
    // too.
    state.SetRawQuestions(-3);
    EXPECT_EQ(state.Questions(), 0);
    EXPECT_EQ(state.RawQuestions(), 0);
    state.SetQuestions(-1);
    EXPECT_EQ(state.RawQuestions(), 0);
    state.SetQuestions(12);
    EXPECT_EQ(state.Questions(), 12);
}

TEST_F(GameStateRules, CompleteLevelKeepsTheBestAndStampsThePlayTime) {
    // The play time comes from the fixture's clock, so the clock is set before each result is
    // recorded.
    fixture.time.Clock().SetUtcNow(Engine::DateTime::FromParts(2026, 3, 7, 14, 5, 9));
    state.CompleteLevel("level_3", 500, 80, true);
    fixture.time.Clock().SetUtcNow(Engine::DateTime::FromParts(2026, 3, 8, 9, 0, 0));
    // The second result is worse in score, percent and finishing move, so those keep their first
    // values; the play time moves on to the later date all the same.
    state.CompleteLevel("level_3", 100, 40, false);

    ASSERT_EQ(state.CompletedLevels.size(), 1u);
    const auto level = state.GetLevel("level_3");
    EXPECT_EQ(level->BestScore, 500);
    EXPECT_EQ(level->BestPercent, 80);
    EXPECT_TRUE(level->BestVexo);
    EXPECT_FALSE(level->ClaimedReward);
    // The text is month/day/year, so 8 March reads 03/08.
    EXPECT_EQ(level->LastTimePlayed.Text(), "03/08/2026 09:00:00");
    // Ids are compared with their case.
    EXPECT_EQ(state.GetLevel("LEVEL_3"), nullptr);
}

TEST_F(GameStateRules, CompleteMissionStepsZeroToThree) {
    struct Case {
        int step;
        int percent;
        bool vexo;
        int storedStep;
    };
    // Step 3 means the mission is finished. It sets 100 percent and the finishing move, while the
    // stored step stays at 2, the highest one kept.
    for (const auto& c :
         std::vector<Case>{{0, 0, false, 0}, {1, 0, false, 1}, {2, 0, false, 2}, {3, 100, true, 2}}) {
        GameState fresh;
        fresh.Link(fixture.links);
        fresh.CompleteMission("level_10", c.step);
        const auto level = fresh.GetLevel("level_10");
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->BestPercent, c.percent) << "step " << c.step;
        EXPECT_EQ(level->BestVexo, c.vexo) << "step " << c.step;
        EXPECT_EQ(level->missionStep, c.storedStep) << "step " << c.step;
        EXPECT_EQ(level->BestScore, 0);
    }

    // Progress accumulates on one entry and never goes back.
    state.CompleteMission("level_10", 2);
    state.CompleteMission("level_10", 1);
    EXPECT_EQ(state.GetLevel("level_10")->missionStep, 2);
    EXPECT_EQ(state.GetLevel("level_10")->BestPercent, 0);
    state.CompleteMission("level_10", 3);
    EXPECT_EQ(state.GetLevel("level_10")->BestPercent, 100);
    EXPECT_TRUE(state.GetLevel("level_10")->BestVexo);
}

// Claiming a reward for a level without an entry adds one at 0 percent. With an entry it just sets
// the flag there, so the count stays at two below and the 60 percent is kept.
TEST_F(GameStateRules, ClaimRewardCreatesTheEntryOnce) {
    EXPECT_FALSE(state.IsRewardClaimed("level_1"));
    state.ClaimReward("level_1");
    EXPECT_TRUE(state.IsRewardClaimed("level_1"));
    ASSERT_EQ(state.CompletedLevels.size(), 1u);
    EXPECT_EQ(state.GetLevel("level_1")->BestPercent, 0);

    state.CompleteLevel("level_2", 10, 60, false);
    state.ClaimReward("level_2");
    EXPECT_EQ(state.CompletedLevels.size(), 2u);
    EXPECT_EQ(state.GetLevel("level_2")->BestPercent, 60);
}

TEST_F(GameStateRules, LevelStatusTable) {
    struct Case {
        std::vector<std::shared_ptr<GameLevel>> entries;
        std::vector<std::pair<std::string, GameLevelStatus>> expected;
    };
    using S = GameLevelStatus;
    // The furthest level played reads NotStarted whatever its percent: with level_1 at 80 and
    // level_2 at 60, level_2 is NotStarted and level_1 HalfComplete. The level after it opens when
    // the furthest one is far enough, so 60 opens level_3 and 30 leaves it locked. Ids without a
    // number count as level 0, which is not locked.
    const std::vector<Case> cases = {
        {{},
         {{"level_1", S::NotStarted},
          {"level_2", S::Locked},
          {"level_0", S::NotStarted},
          {"junk", S::NotStarted}}},
        {{MakeLevel("level_1", 80), MakeLevel("level_2", 60)},
         {{"level_1", S::HalfComplete},
          {"level_2", S::NotStarted},
          {"level_3", S::NotStarted},
          {"level_4", S::Locked}}},
        {{MakeLevel("level_1", 80), MakeLevel("level_2", 30)},
         {{"level_2", S::NotStarted}, {"level_3", S::Locked}}},
        {{MakeLevel("level_1", 100), MakeLevel("level_2", 40, true), MakeLevel("level_3", 0),
          MakeLevel("level_4", 20)},
         {{"level_1", S::Complete},
          {"level_2", S::Vexoed},
          {"level_3", S::Incomplete},
          {"level_4", S::NotStarted}}},
        // The largest level number still has a successor rule without overflowing.
        {{MakeLevel("level_2147483647", 90)},
         {{"level_2147483647", S::NotStarted}, {"level_5", S::NotStarted}}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Statuses are cached, so a fresh state for each case keeps answers from an earlier one
        // out.
        GameState fresh;
        fresh.Link(fixture.links);
        fresh.CompletedLevels = cases[i].entries;
        for (const auto& [id, status] : cases[i].expected) {
            EXPECT_EQ(fresh.GetLevelStatus(id), status) << "case " << i << " " << id;
        }
    }
}

TEST_F(GameStateRules, FurthestLevelsPreferTheLaterEntryOnEqualNumbers) {
    // "level_7" and "7" are the same number, and the later entry wins. level_9 at 10 percent
    // counts as played but not as completed, so the two questions have different answers.
    state.CompletedLevels = {MakeLevel("level_7", 62), MakeLevel("7", 80), MakeLevel("level_3", 100),
                             MakeLevel("level_9", 10)};
    EXPECT_EQ(state.GetFurtherstCompletedLevel()->Id, "7");
    EXPECT_EQ(state.GetFurtherstLevel()->Id, "level_9");

    GameState none;
    // An entry at 0 percent counts neither as completed nor as played.
    none.CompletedLevels = {MakeLevel("level_1", 0)};
    EXPECT_EQ(none.GetFurtherstCompletedLevel(), nullptr);
    EXPECT_EQ(none.GetFurtherstLevel(), nullptr);
}

TEST_F(GameStateRules, StatusesAreCachedUntilProgressChanges) {
    // This read fills the cache that the next two checks depend on.
    EXPECT_EQ(state.GetLevelStatus("level_2"), GameLevelStatus::Locked);
    // A change behind the rules' back is not seen...
    state.CompletedLevels.push_back(MakeLevel("level_1", 90));
    EXPECT_EQ(state.GetLevelStatus("level_2"), GameLevelStatus::Locked);
    // ...a recorded result empties the caches.
    state.CompleteLevel("level_5", 0, 0, false);
    EXPECT_EQ(state.GetLevelStatus("level_2"), GameLevelStatus::NotStarted);
}

// Adds a catalogue of three worlds with two levels each. SetUp runs after the base constructor has
// linked the state, which works because the state reads the catalogue through its links when
// asked. Tests that want other worlds change the list before their first question.
class WorldRules : public GameStateRules {
protected:
    void SetUp() override {
        fixture.appConfig->Worlds = {MakeWorld("A1", {"level_1", "level_2"}),
                                     MakeWorld("B1", {"level_3", "level_4"}),
                                     MakeWorld("C1", {"level_5", "level_6"})};
    }
};

TEST_F(WorldRules, WorldStatusTable) {
    using W = GameWorldStatus;
    struct Case {
        std::vector<std::shared_ptr<GameLevel>> entries;
        std::vector<std::pair<std::string, W>> expected;
    };
    // A world is judged by its own levels and then by the worlds after it. In the last case B1 is
    // far enough to be shown full, which completes A1 before it, and the unknown Z9 gets the same
    // answer as A1.
    const std::vector<Case> cases = {
        // Nothing played: only the first world is shown full.
        {{}, {{"A1", W::ShownFull}, {"B1", W::ShownEmpty}, {"C1", W::ShownEmpty}}},
        // The furthest played level (level_3) reads NotStarted, so B1 is not yet half done itself;
        // it is shown because every level of A1 is.
        {{MakeLevel("level_1", 80), MakeLevel("level_2", 60), MakeLevel("level_3", 10)},
         {{"A1", W::Completed}, {"B1", W::ShownFull}, {"C1", W::ShownEmpty}}},
        // A world shown full completes the world before it, whatever that world's own levels say.
        {{MakeLevel("level_1", 80), MakeLevel("level_3", 30), MakeLevel("level_4", 10)},
         {{"A1", W::Completed}, {"B1", W::ShownFull}, {"C1", W::ShownEmpty}}},
        // An id the list lacks reads as the first world would, and is completed by the second world.
        {{}, {{"Z9", W::ShownFull}}},
        {{MakeLevel("level_3", 50), MakeLevel("level_4", 50)}, {{"Z9", W::Completed}, {"A1", W::Completed}}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        GameState fresh;
        fresh.Link(fixture.links);
        fresh.CompletedLevels = cases[i].entries;
        for (const auto& [id, status] : cases[i].expected) {
            EXPECT_EQ(fresh.GetGameWorldStatus(id), status) << "case " << i << " " << id;
        }
    }
}

TEST_F(WorldRules, AWorldWithoutLevelsCountsAsCompletedAndCompletesThoseBefore) {
    // With no levels there is nothing left to do in D1, so it is completed, and through the
    // look-ahead so are the three worlds before it, although nothing has been played.
    fixture.appConfig->Worlds.push_back(MakeWorld("D1", {}));
    for (const auto* id : {"A1", "B1", "C1", "D1"})
        EXPECT_EQ(state.GetGameWorldStatus(id), GameWorldStatus::Completed) << id;
}

TEST_F(WorldRules, DuplicatedWorldIdsDoNotLoopTheLookAhead) {
    // A look-ahead that followed ids would go from A1 to B1 and back to A1 without end. The
    // statuses must come out as they do for a list without the duplicate.
    fixture.appConfig->Worlds = {MakeWorld("A1", {"level_1"}), MakeWorld("B1", {"level_2"}),
                                 MakeWorld("A1", {"level_3"})};
    EXPECT_EQ(state.GetGameWorldStatus("A1"), GameWorldStatus::ShownFull);
    EXPECT_EQ(state.GetGameWorldStatus("B1"), GameWorldStatus::ShownEmpty);
}

TEST_F(WorldRules, ChestStatusTable) {
    // A chest opens when each level of its world is at 100 percent with the finishing move.
    // level_4 lacks the move, so B1 stays locked.
    state.CompletedLevels = {MakeLevel("level_1", 100, true), MakeLevel("level_2", 100, true),
                             MakeLevel("level_3", 100, true), MakeLevel("level_4", 100)};
    // A world without levels has nothing unfinished, so its chest is unlocked.
    fixture.appConfig->Worlds.push_back(MakeWorld("D1", {}));
    // An opened chest reads Empty whatever the levels say; those of C1 have not been played.
    state.OpenChestWorlds = {"C1"};
    EXPECT_EQ(state.GetChestStatus("A1"), GameChestStatus::Unlocked);
    EXPECT_EQ(state.GetChestStatus("B1"), GameChestStatus::Locked);
    EXPECT_EQ(state.GetChestStatus("C1"), GameChestStatus::Empty);
    EXPECT_EQ(state.GetChestStatus("D1"), GameChestStatus::Unlocked);
    EXPECT_EQ(state.GetChestStatus("Q7"), GameChestStatus::Locked);
}

TEST_F(WorldRules, CompleteChestGrantsOnceAndSaturates) {
    Chest chest;
    chest.QuestionsReward = 10;
    chest.BombsReward = 2;
    chest.LettersReward = 3;
    chest.DefinitionsReward = 4;
    state.SetQuestions(5);
    // One below the largest int, so adding two bombs has to stop at INT_MAX and not overflow.
    state.Bombs = INT_MAX - 1;
    state.CompleteChest("A1", chest);
    // The second call finds A1 among the opened worlds and grants nothing: questions go from 5 to
    // 15, not to 25.
    state.CompleteChest("A1", chest);
    EXPECT_EQ(state.Questions(), 15);
    EXPECT_EQ(state.Bombs, INT_MAX);
    EXPECT_EQ(state.Letters, 3);
    EXPECT_EQ(state.Definitions, 4);
    EXPECT_EQ(state.OpenChestWorlds, std::vector<std::string>{"A1"});
    EXPECT_EQ(state.GetChestStatus("A1"), GameChestStatus::Empty);

    chest.QuestionsReward = INT_MAX;
    state.CompleteChest("B1", chest);
    EXPECT_EQ(state.Questions(), INT_MAX);
}

TEST_F(WorldRules, UniverseStatus) {
    // The digit in the id picks the universe and the letter its part, so these worlds make A-H and
    // I-O of index 0, and A-H of index 1.
    fixture.appConfig->Worlds = {MakeWorld("A1", {"level_1"}), MakeWorld("B1", {"level_2"}),
                                 MakeWorld("I1", {"level_3"}), MakeWorld("A2", {"level_4"}),
                                 MakeWorld("B2", {"level_5"})};
    auto& config = *fixture.appConfig;
    // The first universe is open from the start, while one without worlds stays locked.
    EXPECT_EQ(state.GetGameUniverseStatus(config.UniverseAH(0)), GameUniverseStatus::Unlocked);
    EXPECT_EQ(state.GetGameUniverseStatus(config.UniverseIO(0)), GameUniverseStatus::Locked);
    EXPECT_EQ(state.GetGameUniverseStatus(config.UniverseAH(1)), GameUniverseStatus::Locked);
    EXPECT_EQ(state.GetGameUniverseStatus(config.UniversePZ(0)), GameUniverseStatus::Locked);  // no world

    GameState progressed;

    progressed.Link(fixture.links);
    progressed.CompletedLevels = {MakeLevel("level_1", 80), MakeLevel("level_2", 80),
                                  MakeLevel("level_3", 80), MakeLevel("level_4", 80)};
    EXPECT_EQ(progressed.GetGameUniverseStatus(0, u'I', u'O'), GameUniverseStatus::Unlocked);
    EXPECT_EQ(progressed.GetGameUniverseStatus(1, u'A', u'H'), GameUniverseStatus::Unlocked);
    // The search is held to the levels of the given universe: level_4 is the furthest overall, but
    // A-H of index 0 ends at level_2.
    EXPECT_EQ(progressed.GetFurtherstLevel(config.UniverseAH(0))->Id, "level_2");
    EXPECT_EQ(progressed.GetFurtherstLevel(config.UniverseAH(1))->Id, "level_4");
    EXPECT_EQ(progressed.GetFurtherstLevel(config.UniversePZ(0)), nullptr);
}

TEST_F(GameStateRules, MergeWithSyncDataCases) {
    state.CompletedLevels = {MakeLevel("level_1", 40), MakeLevel("level_2", 90, true)};
    state.CompletedLevels[0]->BestScore = 300;
    state.CompletedLevels[0]->missionStep = 1;
    state.CompletedLevels[0]->ClaimedReward = true;
    state.CompletedLevels[0]->LastTimePlayed = SerializableDateTime::FromText("01/02/2026 03:04:05");
    state.achievementDatas.push_back(std::make_shared<AchievementData>(AchievementData{"mots", 7, false}));
    state.SetRawQuestions(9);

    SyncData answer;
    // The order is definitions, bombs, letters, questions. These replace the local stocks, so the
    // 9 questions set above give way to -5, which is stored as 0.
    answer.bonuses = std::make_shared<SyncData::Bonuses>(SyncData::Bonuses{1, 2, 3, -5});
    // After the id come score, percent, finishing move and mission step. Existing levels keep the
    // better of both sides: level_1 holds its 300 points against 100, and level_2 its 90 percent
    // against 10. Values out of range are pulled in, so 150 percent becomes 100, step 9 becomes 2
    // and step -1 becomes 0.
    answer.saves = {{"level_1", 100, 150, false, 0},
                    {"level_2", 50, 10, false, 7},
                    {"level_8", 20, 150, true, 9},
                    {"level_9", 0, -4, false, -1}};
    // "mots" is known locally and unachieved; it becomes achieved and keeps its progress of 7.
    // "vexo" is new and gets an entry of its own.
    answer.achievements = {{"mots"}, {"vexo"}};

    // Asked before the merge so that Locked is in the cache; the check after the merge then fails
    // if the cache was not emptied.
    EXPECT_EQ(state.GetLevelStatus("level_9"), GameLevelStatus::Locked);
    state.MergeWithSyncData(answer);

    EXPECT_EQ(state.Definitions, 1);
    EXPECT_EQ(state.Bombs, 2);
    EXPECT_EQ(state.Letters, 3);
    EXPECT_EQ(state.RawQuestions(), 0);

    const auto l1 = state.GetLevel("level_1");
    EXPECT_EQ(l1->BestScore, 300);
    EXPECT_EQ(l1->BestPercent, 100);  // held to 0..100 like a new level
    EXPECT_EQ(l1->missionStep, 1);
    EXPECT_TRUE(l1->ClaimedReward);
    EXPECT_EQ(l1->LastTimePlayed.Text(), "01/02/2026 03:04:05");
    const auto l2 = state.GetLevel("level_2");
    EXPECT_EQ(l2->BestPercent, 90);
    EXPECT_TRUE(l2->BestVexo);
    EXPECT_EQ(l2->missionStep, 2);

    const auto l8 = state.GetLevel("level_8");
    ASSERT_NE(l8, nullptr);
    EXPECT_EQ(l8->BestPercent, 100);
    EXPECT_EQ(l8->missionStep, 2);
    EXPECT_TRUE(l8->BestVexo);
    // A finished level that was unknown here arrives with its reward already claimed, so it cannot
    // be claimed a second time on this device.
    EXPECT_TRUE(l8->ClaimedReward);
    // The server's data has no play time, so a level created by the merge has none.
    EXPECT_FALSE(l8->LastTimePlayed.HasValue());
    const auto l9 = state.GetLevel("level_9");
    EXPECT_EQ(l9->BestPercent, 0);
    EXPECT_EQ(l9->missionStep, 0);
    EXPECT_FALSE(l9->ClaimedReward);

    ASSERT_EQ(state.achievementDatas.size(), 2u);
    EXPECT_EQ(state.GetAchievementData("mots")->progress, 7);
    EXPECT_TRUE(state.GetAchievementData("mots")->isAchieved);
    EXPECT_TRUE(state.GetAchievementData("vexo")->isAchieved);

    // The caches were emptied: level_8 at 100 % unlocks level_9's successor.
    EXPECT_EQ(state.GetLevelStatus("level_9"), GameLevelStatus::Incomplete);

    // Without bonuses the stocks stay.
    SyncData empty;
    state.Bombs = 40;
    state.MergeWithSyncData(empty);
    EXPECT_EQ(state.Bombs, 40);
}

TEST_F(GameStateRules, SyncDataFromStateAndIsEmpty) {
    state.SetRawQuestions(-2);
    state.CompletedLevels = {MakeLevel("level_1", 40)};
    // Above the highest step, so the data sent must hold it down to 2.
    state.CompletedLevels[0]->missionStep = 5;
    state.achievementDatas = {std::make_shared<AchievementData>(AchievementData{"a", 1, true}),
                              std::make_shared<AchievementData>(AchievementData{"b", 1, false})};
    // Builds the data to send. The negative stock is turned into 0 on the way, in the state as
    // well, and achievements not yet reached, like "b", are left out.
    const auto data = SyncData::FromGameState(state);
    EXPECT_EQ(state.RawQuestions(), 0);
    ASSERT_TRUE(data.bonuses);
    EXPECT_EQ(data.bonuses->questions, 0);
    ASSERT_EQ(data.saves.size(), 1u);
    EXPECT_EQ(data.saves[0].mission_step, 2);
    ASSERT_EQ(data.achievements.size(), 1u);
    EXPECT_EQ(data.achievements[0].id, "a");
    EXPECT_FALSE(data.IsEmpty());

    struct Case {
        const char* name;
        SyncData data;
        bool empty;
    };
    SyncData firstSync;
    firstSync.first_sync = true;
    SyncData zeroBonuses;
    zeroBonuses.bonuses = std::make_shared<SyncData::Bonuses>();
    SyncData someBombs;
    someBombs.bonuses = std::make_shared<SyncData::Bonuses>(SyncData::Bonuses{0, 1, 0, 0});
    SyncData oneSave;
    // A save counts as progress by being there, even with zeros throughout.
    oneSave.saves = {{"level_1", 0, 0, false, 0}};
    SyncData oneAchievement;
    oneAchievement.achievements = {{"x"}};
    const std::vector<Case> cases = {{"missing bonuses", SyncData{}, true},
                                     {"zero bonuses", zeroBonuses, true},
                                     // The flag is the question asked, not progress.
                                     {"first sync", firstSync, true},
                                     {"bombs", someBombs, false},
                                     {"a save", oneSave, false},
                                     {"an achievement", oneAchievement, false}};
    for (const auto& c : cases) EXPECT_EQ(c.data.IsEmpty(), c.empty) << c.name;
}

TEST_F(GameStateRules, AchievementsReportProgressAndTellEveryReachedOne) {
    auto achievement = std::make_shared<Achievement>();
    achievement->Id = "mots";
    // The achievement is reached at the second report: the first brings progress to 1 of 2.
    achievement->Quantity = 2;
    fixture.appConfig->Achievements = {achievement};
    std::vector<std::shared_ptr<Achievement>> reached;
    fixture.links->OnAchieved += [&reached](std::shared_ptr<Achievement> a) { reached.push_back(a); };

    state.ReportAchievement("mots");
    EXPECT_EQ(state.GetAchievementProgress("mots"), 1);
    EXPECT_FALSE(state.GetAchievementData("mots")->isAchieved);
    EXPECT_TRUE(reached.empty());

    state.ReportAchievement("mots");
    EXPECT_TRUE(state.GetAchievementData("mots")->isAchieved);
    // Listeners are told again for an achievement already reached, so they have to cope with
    // repeats.
    state.ReportAchievement("mots");  // already achieved: told again
    ASSERT_EQ(reached.size(), 2u);
    EXPECT_EQ(reached[0], achievement);

    // An id the catalogue lacks counts as reached at once, with no achievement to tell.
    state.ReportAchievement("unknown", 0);
    EXPECT_TRUE(state.GetAchievementData("unknown")->isAchieved);
    EXPECT_EQ(reached.back(), nullptr);
    EXPECT_EQ(state.GetAchievementProgress("absent"), 0);
}

TEST_F(GameStateRules, AStateWithoutLinksReadsAnEmptyCatalogueAndTellsNobody) {
    // Not linked to the fixture: it has no catalogue and no listeners, yet the calls below must
    // work. "mots" is reached at once, like an id that the catalogue lacks.
    GameState alone;
    alone.SetQuestions(3);
    alone.ReportAchievement("mots");
    EXPECT_EQ(alone.Questions(), 3);
    EXPECT_TRUE(alone.GetAchievementData("mots")->isAchieved);
    EXPECT_EQ(alone.GetChestStatus("A1"), GameChestStatus::Locked);
    EXPECT_EQ(alone.GetGameUniverseStatus(0, u'A', u'H'), GameUniverseStatus::Locked);

    int written = 0;
    fixture.links->OnQuestionsWritten += [&written] { ++written; };
    // The event is raised for the write itself, even though the negative value is stored as 0.
    state.SetQuestions(-4);
    EXPECT_EQ(written, 1);
    // The copy points to the same links, so its writes reach the listener registered for the
    // original.
    GameState copy = state;  // copies keep their links
    copy.SetQuestions(2);
    EXPECT_EQ(written, 2);
}

TEST_F(GameStateRules, NeedTutorial) {
    EXPECT_TRUE(state.NeedTutorial(1));
    // An entry at 0 percent still needs its tutorial, while one at 30 percent does not. Once the
    // preference is off, even level_3, which has no entry, needs none.
    state.CompletedLevels = {MakeLevel("level_1", 0), MakeLevel("level_2", 30)};
    EXPECT_TRUE(state.NeedTutorial(1));
    EXPECT_FALSE(state.NeedTutorial(2));
    state.GamePreferences.TutorialEnable = false;
    EXPECT_FALSE(state.IsTutorialEnabled());
    EXPECT_FALSE(state.NeedTutorial(3));
}

TEST_F(GameStateRules, CopiesHaveTheirOwnCaches) {
    state.CompleteLevel("level_1", 10, 80, false);
    // Fills the cache before the copy is made, so a cache shared by both states would show up in
    // the last two checks.
    EXPECT_EQ(state.GetLevelStatus("level_2"), GameLevelStatus::NotStarted);
    GameState copy = state;
    copy.CompletedLevels.clear();
    copy.ClearCache();
    EXPECT_EQ(copy.GetLevelStatus("level_2"), GameLevelStatus::Locked);
    EXPECT_EQ(state.GetLevelStatus("level_2"), GameLevelStatus::NotStarted);
}

TEST(SyncErrorDataTest, RequestedAtMostOncePerRun) {
    // The count is static and lasts for the whole run, so it is set to zero here and again at the
    // end to keep other tests independent.
    SyncErrorData::SetDisplayCount(0);
    SyncErrorData first;
    first.SetShowSyncError(true);
    EXPECT_TRUE(first.ShowSyncError());
    EXPECT_EQ(SyncErrorData::DisplayCount(), 1);
    // Asking again while the error is already showing keeps it showing.
    first.SetShowSyncError(true);
    EXPECT_TRUE(first.ShowSyncError());
    // Switching off does not give the one display back: the count stays at 1, so the next request
    // is refused here and in any other instance.
    first.SetShowSyncError(false);
    first.SetShowSyncError(true);
    EXPECT_FALSE(first.ShowSyncError());
    SyncErrorData other;
    other.SetShowSyncError(true);
    EXPECT_FALSE(other.ShowSyncError());
    SyncErrorData::SetDisplayCount(0);
}

}  // namespace
}  // namespace Vexo
