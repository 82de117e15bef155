#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "game/Gameplay/Step1/GameplayControllerStep1.h"
#include "game/Gameplay/Tutorial/Step1Level2State.h"
#include "game/Models/LevelSharedData.h"
#include "game/Models/RuntimeGrid.h"
#include "support/Step1Script.h"

namespace Vexo {
namespace {

using Testing::PlayerAction;
using Testing::Step1Script;

// CHAT is found as usual; the finishing move is taken right after it for the other words.
class FinishingMoveTest : public ::testing::Test {
protected:
    void StartMove(const std::vector<std::string>& words) {
        player.StartLevel(10, words);
        play.Answer("A");
        play.Word("CHAT", "CHAT");
        play.TakeVexoOffer();
    }
    bool Said(const std::string& key) {
        const std::string text = player.Localization().GetText(key);
        return std::find(player.hostLines.begin(), player.hostLines.end(), text) != player.hostLines.end();
    }

    Step1Script play;
    Testing::ScriptedPlayer& player = play.player;
};

TEST_F(FinishingMoveTest, EveryWordFoundInTimeWinsEachScoringItsHiddenLettersTimesTheSecondsLeftPlus20) {
    StartMove({"CHAT", "LOUP", "MIEL"});
    play.Word("LOUP", "LOUP");
    play.Word("MIEL", "MIEL");
    EXPECT_EQ(play.Level(), std::optional<bool>(true));
    EXPECT_TRUE(player.Level().Vexo);
    const auto words = play.ScoredWords();
    ASSERT_EQ(words.size(), 3u);
    EXPECT_EQ(words[0].points, GameplayControllerStep1::WordPoints(words[0].letters, words[0].timeLeft, 15));
    for (std::size_t i = 1; i < words.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(words[i].letters, 4);
        // The move's own countdown: 60 s plus the margin, less the time spent.
        EXPECT_GT(words[i].timeLeft, 50.0f);
        EXPECT_LT(words[i].timeLeft, 61.5f);
        EXPECT_EQ(words[i].points, GameplayControllerStep1::WordPoints(4, words[i].timeLeft, 20));
    }
    EXPECT_LT(words[2].timeLeft, words[1].timeLeft);
    EXPECT_EQ(player.Level().Score, play.QuestionPoints() + play.WordPoints());
    EXPECT_EQ(player.Sound().Count("play buzzerVexo"), 1);
    // Inside the move the definition is a bonus, not the clue.
    EXPECT_EQ(player.Count("EnterWordView.ShowDefinition"), 1);
}

TEST_F(FinishingMoveTest, AWrongWordLosesAtOnceWithTheWholeScoreAndTheHostSpeaksASecondLater) {
    StartMove({"CHAT", "LOUP", "MIEL"});
    play.Word("LOUP", "LOUP");
    play.Word("MIEL", "MIEU");
    const auto run = GameplayControllerStep1::StartAsync({});
    ASSERT_TRUE(player.Time().RunUntil([&] { return player.Sound().Count("play boo") > 0; }, 20000));
    const double booAt = player.Now();
    EXPECT_EQ(player.Level().CurrentRuntimeGrid->LockedWordsCount(), 1);
    const std::string fail = player.Localization().GetText("STEP1_FAIL");
    ASSERT_TRUE(player.Time().RunUntil(
        [&] {
            return std::find(player.hostLines.begin(), player.hostLines.end(), fail) !=
                   player.hostLines.end();
        },
        1000));
    EXPECT_NEAR(player.Now() - booAt, 1.0, 0.1);
    ASSERT_TRUE(player.Run(run));
    EXPECT_EQ(run.Result(), std::optional<bool>(false));
    EXPECT_EQ(player.Level().Score, 0);
    EXPECT_FALSE(player.Level().Vexo);
    EXPECT_EQ(play.ScoredWords().size(), 2u);
}

TEST_F(FinishingMoveTest, TheCountdownRunningOutWhileAWordIsChosenLoses) {
    StartMove({"CHAT", "LOUP", "MIEL"});
    play.Word("LOUP", "LOUP");
    EXPECT_EQ(play.Level(), std::optional<bool>(false));
    EXPECT_TRUE(play.log.Contains("VexoAsync Timeout!"));
    EXPECT_FALSE(play.log.Contains("Aftertime Victory"));
    EXPECT_EQ(player.Level().Score, 0);
    EXPECT_TRUE(Said("STEP1_FAIL"));
}

// The countdown runs out while the last word, typed right, plays its correct animation: the
// move waits for that word's outcome and wins.
TEST(FinishingMoveAftertimeTest, TheLastRightWordJudgedAfterTheCountdownStillWins) {
    Testing::ScriptedPlayer::Options options;
    options.animationSeconds = 3.0;
    Step1Script play(options);
    auto& player = play.player;
    player.StartLevel(10, {"CHAT", "LOUP"});
    play.Answer("A");
    play.Word("CHAT", "CHAT");
    play.TakeVexoOffer();
    const auto run = GameplayControllerStep1::StartAsync({});
    ASSERT_TRUE(player.Time().RunUntil([&] { return player.Sound().Count("play buzzerVexo") > 0; }, 20000));
    // 60 s and the margin, ending 0.75 s early from a start kept in whole seconds: between
    // 59.75 and 60.75 s from now, inside the 3 s of the correct animation.
    const double start = player.Now();
    player.At(start + 50.0, PlayerAction::Swipe("LOUP"));
    player.Type(start + 55.0, "LOUP");
    player.Submit(start + 58.2);
    ASSERT_TRUE(player.Run(run));
    EXPECT_EQ(run.Result(), std::optional<bool>(true));
    EXPECT_TRUE(play.log.Contains("VexoAsync Timeout!"));
    EXPECT_TRUE(play.log.Contains("VexoAsync Aftertime Victory!"));
    EXPECT_GT(player.Level().Score, 0);
}

TEST_F(FinishingMoveTest, ALetterBonusThatCompletesTheLastWordWinsWithoutASwipe) {
    // After CHAT the grid's next letters are L, then U.
    StartMove({"CHAT", "LU"});
    player.Later(0.5, PlayerAction::Bonus(BonusType::Letter));
    player.Later(0.5, PlayerAction::Bonus(BonusType::Letter));
    EXPECT_EQ(play.Level(), std::optional<bool>(true));
    EXPECT_TRUE(player.ScriptDone());
    EXPECT_EQ(player.Count("EnterWordView.InitAsync"), 1);
    EXPECT_TRUE(play.log.Contains("VexoAsync Finished!"));
}

// On tutorial level 2 the last word is typed in the move without countdown, and only a word
// of the grid ends its entry: the host's answer follows a wrong one.
TEST_F(FinishingMoveTest, TheTutorialMoveWithoutCountdownIsWon) {
    player.StartLevel(2, {"CHAT"});
    player.Level().Step1State = std::make_shared<Step1Level2State>();
    play.Answer("A");
    player.Later(0.5, PlayerAction::Button(0, "GridView"));
    play.Word("CHAT", "CHAS");
    player.TypeLater(0.3, "CHAT");
    player.Later(0.4, PlayerAction::Button(0, "KeyboardView"));
    EXPECT_EQ(play.Level(), std::optional<bool>(true));
    EXPECT_TRUE(player.ScriptDone());
    EXPECT_EQ(player.Sound().Count("play chronoVexo"), 0);
    EXPECT_TRUE(Said("LEVEL_2_FTU_3"));
    EXPECT_EQ(player.Sound().Count("play motPerdu"), 1);
    EXPECT_TRUE(player.Level().Vexo);
}

}  // namespace
}  // namespace Vexo
