/*
 * Plays step 1 levels through GameplayControllerStep1::StartAsync and checks their result, score,
 * logged steps and view calls; the points formula of a word is also checked on its own. A test
 * starts a level, queues the player's answers, swipes, words and bonuses in the order the level
 * will ask for them, and then runs it. Tests that stop a level midway start the controller
 * themselves, advance the scripted time until a condition holds, and then cancel. A result of true
 * is a win, false a loss, and no value a level left or given up.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Gameplay/Step1/GameplayControllerStep1.h"
#include "game/Gameplay/Tutorial/Step1Level1State.h"
#include "game/Gameplay/Tutorial/Step1Level2State.h"
#include "game/Models/GameState.h"
#include "game/Models/LevelSharedData.h"
#include "game/Models/PromoStep1SharedData.h"
#include "game/Models/RuntimeGrid.h"
#include "support/Step1Script.h"

namespace Vexo {
namespace {

using Testing::PlayerAction;
using Testing::QueueText;
using Testing::Step1Script;

class Step1LevelTest : public ::testing::Test {
protected:
    Step1Script play;
    // Refers to the script's own player, so input queued through play and through player joins one
    // sequence. It stands after play because members are initialised in declaration order.
    Testing::ScriptedPlayer& player = play.player;
};

TEST(WordPointsTest, HiddenLettersTimesTheSecondsLeftPlusTheRewardRoundedHalfToEven) {
    struct Case {
        int letters;
        float timeLeft;
        int reward;
        int points;
    };
    // The seconds and the reward are added and rounded before the letters multiply them: 3.5 + 15
    // = 18.5 goes to 18, and 6 x 18 = 108, where multiplying first would give 111. The one-letter
    // cases show both directions of a tie: 17.5 goes up to 18 and 16.5 down to 16.
    for (const Case c : {Case{6, 3.5f, 15, 108}, Case{1, 2.5f, 15, 18}, Case{1, 1.5f, 15, 16},
                         Case{4, 0.0f, 15, 60}, Case{3, 2.5f, 20, 66}, Case{0, 9.0f, 15, 0}}) {
        SCOPED_TRACE(testing::Message() << c.letters << " letters, " << c.timeLeft << " s, +" << c.reward);
        EXPECT_EQ(GameplayControllerStep1::WordPoints(c.letters, c.timeLeft, c.reward), c.points);
    }
}

TEST_F(Step1LevelTest, AGridPlayedWordByWordIsWonWithEveryWordScored) {
    player.StartLevel(10, {"CHAT", "LOUP"});
    play.Answer("A");
    play.Word("CHAT", "CHAT");
    play.Answer("L");
    play.Word("LOUP", "LOUP");
    EXPECT_EQ(play.Level(), std::optional<bool>(true));
    // A win alone would not show input left over; this fails if the level ended without using each
    // queued action.
    EXPECT_TRUE(player.ScriptDone());
    EXPECT_EQ(player.Level().CurrentRuntimeGrid->LockedWordsCount(), 0);
    // Both words, each with the seconds left of its own countdown plus 15 a letter.
    EXPECT_EQ(play.log.Count("ShowEnterWordAsync guessed word! plus score="), 2u);
    EXPECT_EQ(player.Level().Score, play.QuestionPoints() + play.WordPoints());
    EXPECT_FALSE(player.Level().Vexo);
    EXPECT_EQ(player.Sound().Count("play gridComplete"), 1);
    // The finishing move was offered after each word; the second had nothing left to offer.
    EXPECT_EQ(player.Count("VexoButtonPopupView.Show"), 1);
}

// Each way out of word selection queues its own steps.
TEST(Step1QueueTest, EachWayOutOfWordSelectionQueuesItsSteps) {
    struct Case {
        const char* name;
        std::vector<std::string> words;
        std::function<void(Step1Script&)> setUp;
        // Step names in the order they are queued; QueueText turns them into the text looked for
        // in the log.
        std::vector<std::string> queue;
    };
    const Case cases[] = {
        {"a swipe",
         {"CHAT", "LOUP"},
         [](Step1Script& s) {
             s.Answer("A");
             s.player.Later(0.5, PlayerAction::Swipe("CHAT"));
         },
         {"ShowEnterWordAsync", "AskIfUserWantsToFinishTheGridWithVexo", "ShowQuestionAsync"}},
        {"tutorial level 1",
         {"CHAT", "LOUP"},
         [](Step1Script& s) {
             // setUp runs after StartLevel, so this replaces the state the level started with; the
             // level number stays 10.
             s.player.Level().Step1State = std::make_shared<Step1Level1State>();
             s.Answer("A");
             s.player.Later(0.5, PlayerAction::Swipe("CHAT"));
         },
         {"ShowEnterWordAsync", "PopulateGridWithNoExtraFeatures", "ShowQuestionAsync"}},
        {"the finishing-move button",
         {"CHAT", "LOUP"},
         [](Step1Script& s) {
             s.Answer("A");
             s.player.Later(0.5, PlayerAction::Button(0, "GridView"));
         },
         {"VexoAsync"}},
        {"the forced finishing move of tutorial level 2",
         {"CHAT"},
         [](Step1Script& s) {
             s.player.Level().Step1State = std::make_shared<Step1Level2State>();
             s.Answer("A");
             s.player.Later(0.5, PlayerAction::Button(0, "GridView"));
         },
         {"VexoWithoutTimerAsync"}},
        {"a letter bonus that finds every word",
         {"AB", "AC"},
         [](Step1Script& s) {
             // The right A shows in both words; the two bonuses then fill in B and C, so no word
             // is left to enter and Victory is the only step.
             s.Answer("A");
             s.player.Later(0.5, PlayerAction::Bonus(BonusType::Letter));
             s.player.Later(0.5, PlayerAction::Bonus(BonusType::Letter));
         },
         {"Victory"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Step1Script script;
        script.player.StartLevel(10, c.words);
        c.setUp(script);
        CancellationSource leave;
        const auto run = GameplayControllerStep1::StartAsync(leave.Token());
        EXPECT_TRUE(
            script.player.Time().RunUntil([&] { return script.log.Contains(QueueText(c.queue)); }, 20000));
        // The setup scripts no input past word selection, so the level is cancelled once its queue
        // is logged and then run until it has wound up.
        leave.Cancel();
        EXPECT_TRUE(script.player.Run(run));
    }
}

TEST_F(Step1LevelTest, ARightLetterThatCompletesEveryWordGoesStraightToVictory) {
    player.StartLevel(10, {"AA", "AAA"});
    play.Answer("A");
    EXPECT_EQ(play.Level(), std::optional<bool>(true));
    // The one answer A fills both words, so word selection and word entry are never reached.
    EXPECT_EQ(player.Count("GridView.HighlightWords"), 0);
    EXPECT_EQ(player.Count("EnterWordView.InitAsync"), 0);
    EXPECT_TRUE(play.log.Contains("Unlocked all words by questions or bonueses with letter A"));
    EXPECT_TRUE(play.log.Contains(QueueText({"Victory"})));
}

TEST_F(Step1LevelTest, ARightLetterInNoLockedWordAnimatesThoseItShowedOffersTheMoveAndAsksAgain) {
    // A completes AA and stands in no other word.
    player.StartLevel(10, {"AA", "OP"});
    play.Answer("A");
    play.Answer("O");
    play.Word("OP", "OP");
    EXPECT_EQ(play.Level(), std::optional<bool>(true));
    EXPECT_EQ(player.Count("GridView.AnimateWords(AA)"), 1);
    // The text after the queue pins its end: a step queued behind ShowQuestionAsync, or a
    // cancelled token, would not match.
    EXPECT_TRUE(play.log.Contains(QueueText({"AskIfUserWantsToFinishTheGridWithVexo", "ShowQuestionAsync"}) +
                                  ";\ncts.Canceled=False]"));
    EXPECT_EQ(player.Count("VexoButtonPopupView.Show"), 1);
    EXPECT_EQ(player.Count("QuestionView.SetQuestion"), 2);
    EXPECT_EQ(player.Count("EnterWordView.InitAsync"), 1);
}

TEST_F(Step1LevelTest, AWordCompletedByALetterBonusBeforeItsEntryIsSkippedUnscored) {
    // A highlights AH; the bonus shows H, so AH is found before it is picked; the countdown
    // then picks it, and its entry is skipped.
    player.StartLevel(10, {"AH", "HOP"});
    play.Answer("A");
    player.Later(0.5, PlayerAction::Bonus(BonusType::Letter));
    play.Answer("O");
    play.Word("HOP", "HOP");
    EXPECT_EQ(play.Level(), std::optional<bool>(true));
    EXPECT_TRUE(play.log.Contains("word AH is already opened by question or bonus"));
    EXPECT_EQ(play.log.Count("ShowEnterWordAsync guessed word!"), 1u);
    // Only HOP opens the entry view, so the score below is made of two questions and one word.
    EXPECT_EQ(player.Count("EnterWordView.InitAsync"), 1);
    EXPECT_EQ(player.Level().Score, play.QuestionPoints() + play.WordPoints());
}

// Giving up at the empty stock at the start of a later round ends the level with no result;
// the question is never asked for free.
TEST_F(Step1LevelTest, GivingUpAtTheEmptyStockBeforeALaterRoundEndsTheLevelWithNoResult) {
    player.StartLevel(10, {"CHAT", "LOUP"});
    player.State().SetQuestions(0);  // the level's first question is free
    // Queued before the run: the video started by button 2 will report that it was not watched, so
    // it brings no questions.
    player.Ads().videos.Queue(false);
    play.Answer("A");
    play.Word("CHAT", "CHAT");
    player.Later(0.5, PlayerAction::Button(2, "NoMoreQuestionsPopupView"));  // a video not watched
    EXPECT_EQ(play.Level(), std::nullopt);
    EXPECT_TRUE(player.ScriptDone());
    EXPECT_EQ(player.Count("QuestionView.SetQuestion"), 1);
    EXPECT_EQ(player.State().Questions(), 0);
    // LOUP is still locked: the second round ended before its question.
    EXPECT_EQ(player.Level().CurrentRuntimeGrid->LockedWordsCount(), 1);
}

TEST(Step1QueueTest, StepOneWinsAboveLevelFiveAreCountedForTheBonusOffer) {
    struct Case {
        int level;
        bool win;
        int counted;
    };
    // Level 5 is the last that does not count and level 6 the first that does, and then only if
    // won.
    for (const Case c : {Case{5, true, 0}, Case{6, true, 1}, Case{6, false, 0}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << (c.win ? " won" : " lost"));
        Step1Script script;
        script.player.StartLevel(c.level, {"CHAT"});
        SharedData::Get<PromoStep1SharedData>()->LevelsCompleted = 0;
        script.Answer("A");
        if (c.win) {
            script.Word("CHAT", "CHAT");
        } else {
            // The loss goes through the finishing move, where one wrong word, CHAS for CHAT, ends
            // the level.
            script.player.Later(0.5, PlayerAction::Button(0, "GridView"));  // the finishing move
            script.Word("CHAT", "CHAS");
        }
        EXPECT_EQ(script.Level(), std::optional<bool>(c.win));
        EXPECT_EQ(SharedData::Get<PromoStep1SharedData>()->LevelsCompleted, c.counted);
    }
}

TEST_F(Step1LevelTest, LeavingTheLevelDisposesItsViewsOnceAndGivesNoResult) {
    player.StartLevel(10, {"CHAT", "LOUP"});
    play.Answer("A");
    player.Later(0.5, PlayerAction::Swipe("CHAT"));
    CancellationSource leave;
    const auto run = GameplayControllerStep1::StartAsync(leave.Token());
    // Both views must be up before the cancel; cancelling earlier would let the checks for zero
    // live views pass with nothing taken down.
    ASSERT_TRUE(player.Time().RunUntil([&] {
        return player.Spawner().Live("KeyboardView") == 1 && player.Spawner().Live("EnterWordView") == 1;
    }));
    leave.Cancel();
    ASSERT_TRUE(player.Run(run));
    EXPECT_EQ(run.Result(), std::nullopt);
    EXPECT_EQ(player.Spawner().Live("GridView"), 0);
    EXPECT_EQ(player.Spawner().Live("KeyboardView"), 0);
    EXPECT_FALSE(player.Level().DisposeGameViews);
}

}  // namespace
}  // namespace Vexo
