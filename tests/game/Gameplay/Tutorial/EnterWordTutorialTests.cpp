/*
 * Plays single word entries on the tutorial levels and checks what the host says, when it says it
 * and what the entry returns. The fixture can put a three-word grid in play with the tutorial
 * state under test, and reads the expected lines from that same state, so the spoken texts are not
 * repeated here. Each test starts an entry on a word, lets scripted typing, buttons and bonuses
 * run against the clock and counts the spoken lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/Utf.h"
#include "game/Gameplay/Dialogs/HostSpeechPopUpController.h"
#include "game/Gameplay/Dialogs/LevelEndPopUp.h"
#include "game/Gameplay/Step1/EnterWordController.h"
#include "game/Gameplay/Tutorial/Step1Level1State.h"
#include "game/Gameplay/Tutorial/Step1Level2State.h"
#include "game/Gameplay/Tutorial/Step1Level3State.h"
#include "game/Gameplay/Tutorial/Step1Level4State.h"
#include "game/Gameplay/Tutorial/Step2Level5State.h"
#include "game/Models/GameState.h"
#include "game/Models/Grid.h"
#include "game/Models/Level.h"
#include "game/Models/LevelSharedData.h"
#include "game/Models/RuntimeGrid.h"
#include "support/ScriptedPlayer.h"

namespace Vexo {
namespace {

using Result = EnterWordController::ResultData;
using Testing::PlayerAction;
using Testing::ScriptedPlayer;

// One word entry of a tutorial level over the grid CHAT, LOUP, MIEL.
class TutorialWordTest : public ::testing::Test {
protected:
    // StartLevel runs first, since it sets up the level whose state is then replaced; calling Use
    // again starts afresh with a new state.
    template <class TState>
    void Use(int levelNumber) {
        player.StartLevel(levelNumber, {"CHAT", "LOUP", "MIEL"});
        player.Level().Step1State = std::make_shared<TState>();
    }
    std::shared_ptr<GridWord> Word(int index) { return player.Level().CurrentGrid->Words()[index]; }
    RuntimeGrid& Grid() { return *player.Level().CurrentRuntimeGrid; }

    Task<Result> Enter(int index, bool timer = true) {
        return EnterWordController::StartAsync({Word(index), player.TopView(), timer, {}, true}, {});
    }
    // How many times the host said the text.
    int Said(const std::string& text) const {
        return static_cast<int>(std::count(player.hostLines.begin(), player.hostLines.end(), text));
    }
    std::string Line(const IStep1State::Line& line) const { return HostSpeechPopUpController::TextOf(*line); }
    std::string Entry(std::size_t index) {
        return HostSpeechPopUpController::TextOf(
            player.Level().Step1State->StateSpecificPopupInputs().at(index));
    }
    std::string Answer(const std::string& word) {
        return Line(player.Level().Step1State->GetEnterWordCorrectAnswerPopupInput(word));
    }
    std::string Explanation() { return Line(player.Level().Step1State->EnterWordExplanationPopupInput()); }
    // Runs until the host has said the text `times` times.
    bool RunUntilSaid(const std::string& text, int times = 1, int frames = 3000) {
        // The count covers everything since hostLines was last cleared: a line already said
        // satisfies the wait at once.
        return player.Time().RunUntil([&] { return Said(text) >= times; }, frames);
    }

    ScriptedPlayer player;
};

TEST_F(TutorialWordTest, LevelOneGivesTheAnswerSixSecondsAfterItsExplanationOnceThenTakesTheWord) {
    Use<Step1Level1State>(1);
    const auto entry = Enter(0);
    ASSERT_TRUE(RunUntilSaid(Explanation()));
    // The explanation stays up to its 6.8 s and closes; the answer comes 6 s after it went.
    const double explained = player.Now();
    ASSERT_TRUE(RunUntilSaid(Answer("CHAT")));
    // 6.8 + 6 = 12.8 s from the moment the explanation is said; the remaining 0.7 s is room for
    // closing and frames.
    EXPECT_GT(player.Now() - explained, 12.8);
    EXPECT_LT(player.Now() - explained, 13.5);
    EXPECT_EQ(player.Sound().Count("play motPerdu"), 1);
    // Half a minute of silence would hold several more 6 s waits, so a repeated answer would show
    // up here.
    player.Advance(30.0);
    EXPECT_EQ(Said(Answer("CHAT")), 1);
    EXPECT_EQ(player.Count("KeyboardView.SetSubmitButtonVisible(True)"), 0);

    player.Type(player.Now(), "CHAT");
    player.Submit(player.Now() + 0.5);
    ASSERT_TRUE(player.Run(entry));
    // The 4 goes with the four hidden letters of CHAT, typed in full; a word completed by bonuses
    // gives 0 there, as on level 4.
    EXPECT_EQ(entry.Result(), (Result{true, 4, 0.0f, false}));
    EXPECT_EQ(Said(Entry(1)), 1);
    EXPECT_EQ(Said(Entry(2)), 0);
}

TEST_F(TutorialWordTest, LevelOneAnswersAWrongOrIncompleteWordAtOnceAndTypingGoesOn) {
    struct Case {
        const char* name;
        const char* typed;
        bool submit;
    };
    for (const Case c : {Case{"a wrong word", "CHAS", true}, Case{"a skip", "CH", false},
                         Case{"a word found already", "MIEL", true}}) {
        SCOPED_TRACE(c.name);
        // One player serves all three cases, so the lines of the case before must go. Its clock
        // runs on as well, which is why the script below uses delays in place of absolute times.
        player.hostLines.clear();
        Use<Step1Level1State>(1);
        // Makes MIEL a word found already for the third case; the other two do not touch it.
        Grid().UnlockWord(u"MIEL");
        player.TypeLater(0.2, c.typed);
        player.Later(0.5, PlayerAction::Button(c.submit ? 0 : 1, "KeyboardView"));
        player.TypeLater(0.2, "CHAT");
        player.Later(0.5, PlayerAction::Button(0, "KeyboardView"));
        const auto entry = Enter(0);
        ASSERT_TRUE(player.Run(entry));
        EXPECT_EQ(entry.Result(), (Result{true, 4, 0.0f, false}));
        // Once, before the 6 s were up; never again for this word.
        EXPECT_EQ(Said(Answer("CHAT")), 1);
        EXPECT_TRUE(Grid().IsWordOpen(Word(0)));
        EXPECT_TRUE(player.ScriptDone());
    }
}

TEST_F(TutorialWordTest, LevelOnesLastWordEndsTheLevelInsideWordEntry) {
    Use<Step1Level1State>(1);
    Grid().UnlockWord(u"LOUP");
    Grid().UnlockWord(u"MIEL");
    player.Level().Score = 100;
    const int levelEnds = player.Count("spawn LevelEndView");
    // Typing waits until 40 s, long after an explanation and answer would have been spoken, so
    // their absence below means something.
    player.Type(40.0, "CHAT");
    player.Submit(41.0);
    const auto entry = Enter(0);
    ASSERT_TRUE(player.Run(entry));
    // No explanation and no automatic answer on the last word.
    EXPECT_EQ(Said(Explanation()), 0);
    EXPECT_EQ(Said(Answer("CHAT")), 0);
    EXPECT_EQ(Said(Entry(2)), 1);
    // On the word that ends the level the last flag is true and the second value is 0, although
    // four letters were typed: their 4 × 15 points are already in the saved score of 160.
    EXPECT_EQ(entry.Result(), (Result{true, 0, 0.0f, true}));
    // Saved by the level's victory; the level-end popup then clears the level as it closes.
    ASSERT_TRUE(player.State().GetLevel("level_1"));
    EXPECT_EQ(player.State().GetLevel("level_1")->BestScore, 100 + 4 * 15);
    EXPECT_EQ(player.Sound().Count("play gridComplete"), 1);
    EXPECT_EQ(player.Sound().Count("play applause"), 1);
    EXPECT_EQ(player.Count("spawn LevelEndView"), levelEnds + 1);
    EXPECT_EQ(player.State().GetLevel("level_1")->BestPercent, 100);
}

TEST_F(TutorialWordTest, LevelTwoAnswersWhenItsCountdownRunsOutThenWaitsWithoutOne) {
    Use<Step1Level2State>(2);
    player.Type(1.0, "CH");
    // CH stays unsubmitted while the countdown runs out; CHAT comes at 40 s, in the untimed
    // attempt that follows.
    player.Type(40.0, "CHAT");
    player.Submit(41.0);
    const auto entry = Enter(0);
    ASSERT_TRUE(player.Run(entry));
    EXPECT_TRUE(entry.Result().guessed);
    // The seconds of the timed attempt, which ran out.
    EXPECT_LT(entry.Result().timeLeft, 1.0f);
    EXPECT_EQ(Said(Answer("CHAT")), 1);
    EXPECT_EQ(player.Sound().Count("play motPerdu"), 1);
    // One tick sound for two attempts: the second has no countdown.
    EXPECT_EQ(player.Sound().Count("play chronoQuestion"), 1);
}

TEST_F(TutorialWordTest, LevelTwoInTheFinishingMoveTakesOnlyAGridWordAndItsDefinitionIsFree) {
    Use<Step1Level2State>(2);
    player.Level().Vexo = true;
    // With none in stock the bonus must still work, and the stock must end at 0, not below.
    player.State().Definitions = 0;
    player.At(8.0, PlayerAction::Bonus(BonusType::Definition));
    // CH is submitted first and must be refused with the answer line; the entry then goes on until
    // CHAT.
    player.TypeLater(0.2, "CH");
    player.Later(0.5, PlayerAction::Button(0, "KeyboardView"));
    player.TypeLater(0.2, "CHAT");
    player.Later(0.5, PlayerAction::Button(0, "KeyboardView"));
    const auto entry = Enter(0, false);
    ASSERT_TRUE(player.Run(entry));
    EXPECT_TRUE(entry.Result().guessed);
    EXPECT_EQ(Said(Explanation()), 1);
    EXPECT_EQ(Said(Answer("CHAT")), 1);  // the partial word
    EXPECT_EQ(player.Count("KeyboardView.SetSubmitButtonVisible(False)"), 0);
    EXPECT_EQ(player.State().Definitions, 0);
    EXPECT_EQ(player.Count("EnterWordView.ShowDefinition"), 1);
    EXPECT_EQ(player.Spawner().Live("TutorialBonusDefinitionView"), 0);
}

TEST_F(TutorialWordTest, LevelThreeBringsTheOverlayBackAfterEachBombUntilItIsUsedUp) {
    Use<Step1Level3State>(3);
    player.At(20.0, PlayerAction::Bonus(BonusType::Bomb));
    player.At(40.0, PlayerAction::Bonus(BonusType::Bomb));
    player.Type(60.0, "CHAT");
    player.Submit(61.0);
    const auto entry = Enter(0);
    ASSERT_TRUE(RunUntilSaid(Entry(1)));
    // The overlay is gone while the host speaks about the first bomb; its return is awaited next,
    // before the rest of the script runs.
    EXPECT_EQ(player.Spawner().Live("TutorialBonusBombView"), 0);
    // Back once the host has spoken.
    EXPECT_TRUE(
        player.Time().RunUntil([&] { return player.Spawner().Live("TutorialBonusBombView") == 1; }, 600));
    ASSERT_TRUE(player.Run(entry));
    EXPECT_TRUE(entry.Result().guessed);
    EXPECT_EQ(Said(Entry(1)), 1);
    EXPECT_EQ(Said(Entry(2)), 1);
    // Both bombs were free; 22 letters are gone and nothing is left to explode.
    EXPECT_EQ(player.State().Bombs, 2);
    // 26 letters less C, H, A and T leave 22, so two bombs remove every letter the word does not
    // use.
    EXPECT_EQ(Word(0)->BlownUpLetters().size(), 22u);
    EXPECT_EQ(player.Spawner().Live("TutorialBonusBombView"), 0);
}

TEST_F(TutorialWordTest, LevelFourExplainsTheRepeatedLetterOnceAndTheBonusThatCompletesTheWordEndsTheLesson) {
    Use<Step1Level4State>(4);
    player.State().Letters = 0;
    // Bonuses at 10, 20, 30 and 40 s, one for each letter of CHAT; the fourth completes the word
    // without typing.
    for (int i = 0; i < 4; ++i) player.At(10.0 + 10.0 * i, PlayerAction::Bonus(BonusType::Letter));
    const auto entry = Enter(0);
    ASSERT_TRUE(player.Time().RunUntil([&] { return player.Count("player bonus Letter") >= 1; }));
    const double firstBonus = player.Now();
    ASSERT_TRUE(RunUntilSaid(Entry(2)));
    EXPECT_NEAR(player.Now() - firstBonus, 1.4, 0.1);
    ASSERT_TRUE(player.Run(entry));
    // timeLeft is copied from the result itself, so this field is not checked; the others are.
    EXPECT_EQ(entry.Result(), (Result{true, 0, entry.Result().timeLeft, false}));
    EXPECT_EQ(Said(Entry(2)), 1);
    EXPECT_EQ(player.State().Letters, 0);  // free while the lesson runs
    EXPECT_EQ(player.Spawner().Live("TutorialBonusLetterView"), 0);
}

TEST_F(TutorialWordTest, LevelFiveExplainsThenTypesAsUsual) {
    // Use sets a step-1 state, so this test builds its level by hand with the step-2 type and
    // state.
    player.StartLevel(5, {"CHAT", "LOUP"});
    player.Level().CurrentLevel->Type = "Step2";
    player.Level().Step2State = std::make_shared<Step2Level5State>();
    player.Type(8.0, "CHAT");
    player.Submit(9.0);
    const auto entry = Enter(0, false);
    ASSERT_TRUE(player.Run(entry));
    EXPECT_TRUE(entry.Result().guessed);
    EXPECT_EQ(
        Said(HostSpeechPopUpController::TextOf(*player.Level().Step2State->EnterWordExplanationPopupInput())),
        1);
}

}  // namespace
}  // namespace Vexo
