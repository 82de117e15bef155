/*
 * Plays whole levels through LevelController, from the level being put in play to the route back
 * to the map. A test scripts the player's letters, swipes and typed words, starts the routed level
 * and runs the clock until the task ends. It then compares what the level left behind: the saved
 * result, the sync calls, the analytics events, the views and the routes. The cases cover levels
 * won, lost, left early, impossible to play and run as tutorials. The script has to be in place
 * before the clock reaches the moment that needs it, which is why letters are set before the
 * start.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "game/Backend/Backend.h"
#include "game/Framework/Services.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Gameplay/GameplayEvents.h"
#include "game/Gameplay/LevelController.h"
#include "game/Gameplay/Tutorial/Step1Level1State.h"
#include "game/Gameplay/Tutorial/Step2Level5State.h"
#include "game/Grids/GridsProviderConfig.h"
#include "game/Models/GameLevel.h"
#include "game/Models/GameState.h"
#include "game/Models/Grid.h"
#include "game/Models/Level.h"
#include "game/Models/LevelSharedData.h"
#include "support/LevelFixtures.h"
#include "support/RecordingRouter.h"
#include "support/ScriptedPlayer.h"

namespace Vexo {
namespace {

using Testing::LevelDriver;
using Testing::MakeLevel;
using Testing::PlayerAction;
using Testing::RoutedLevel;
using Testing::ScriptedPlayer;
using Testing::WordsGrid;

// None of these letters occurs in CHIEN or LOUP, the words they are used with, so turning these
// five reveals nothing and both words stay to be entered.
const std::vector<std::string> Blanks = {"V", "W", "X", "Y", "Z"};

// Builds the word grid twice: the first is there to read the letters its words need, the second
// gets the blanks followed by those letters. The blanks have to be in the letter list because the
// tests turn them.
std::shared_ptr<Level> Step2Level(int number, const std::vector<std::string>& words) {
    auto letters = Blanks;
    const auto own = WordsGrid(words);
    for (const auto& letter : own->RawLetters()) letters.push_back(letter);
    return MakeLevel(number, "Step2", {WordsGrid(words, letters)});
}

// The level is what the level-start popup routes to.
void Choose(ScriptedPlayer& player, const std::shared_ptr<Level>& level) {
    Testing::PutInPlay(level);
    // Both values are results of a finished level. They are set back here so that a test which
    // finds them changed knows its own run did it.
    player.Level().JustFinishedLevel = nullptr;
    player.Level().NeedToAutoFocusCameraOnPlayerPortrait = false;
}

// Gives no value both for an event without parameters and for a name that is not among them, so a
// comparison with the expected text fails cleanly in either case.
std::optional<std::string> Parameter(const Testing::RecordingAnalytics::Sent& sent, const std::string& key) {
    if (!sent.parameters) return std::nullopt;
    for (const auto& [name, value] : *sent.parameters)
        if (name == key) return value;
    return std::nullopt;
}

int CountEvents(const ScriptedPlayer& player, const std::string& name) {
    int count = 0;
    // The const_cast is needed because Analytics() cannot be called on a const player; the events
    // are only read. Adding the comparison counts 1 for a match and 0 otherwise.
    for (const auto& sent : const_cast<ScriptedPlayer&>(player).Analytics().events)
        count += sent.name == name;
    return count;
}

TEST(LevelFlowTest, TheStepOnePercentIsTheShareOfWordsFoundRoundedHalfToEven) {
    struct Case {
        int locked;
        int words;
        int percent;
    };
    // Halves go to the even neighbour: 1 of 8 locked leaves 87.5, which becomes 88, while 3 of 8
    // leaves 62.5, which becomes 62, and 5 of 8 leaves 37.5, which becomes 38. Rounding halves up
    // would give 63 for the second. 1 of 3 locked is no tie: 66.67 becomes 67.
    const Case cases[] = {{0, 8, 100}, {1, 8, 88}, {3, 8, 62}, {1, 2, 50}, {1, 3, 67}, {5, 8, 38}, {8, 8, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.locked << " of " << c.words << " locked");
        EXPECT_EQ(LevelController::Step1Percent(c.locked, c.words), c.percent);
    }
}

TEST(LevelFlowTest, AStepTwoLevelIsSavedWonOrLostAndEndsOnTheLevelEndPopup) {
    struct Case {
        const char* name;
        bool won;
        int percent;
        bool vexo;
    };
    for (const Case c : {Case{"won", true, 100, true}, Case{"lost", false, 0, false}}) {
        SCOPED_TRACE(c.name);
        ScriptedPlayer player;
        RoutedLevel level(player);
        const auto played = Step2Level(7, {"CHIEN", "LOUP"});
        Choose(player, played);
        // The lost case enters CHIEN and nothing more, so it ends when these 20 seconds run out.
        Testing::UseStep2Timer(20.0f);
        for (const auto& letter : Blanks) player.TurnLetter(0.0, letter);
        LevelDriver play(player);
        // The counter is static and keeps growing over cases and tests, so the check is on the
        // difference and not on the total.
        const int syncs = Backend::SyncProgressCalls();
        const auto run = level.Start();
        ASSERT_TRUE(play.EnterWord("CHIEN", "CHIEN"));
        if (c.won) {
            ASSERT_TRUE(play.EnterWord("LOUP", "LOUP"));
        }
        ASSERT_TRUE(play.Run(run));
        EXPECT_TRUE(run.IsCompletedSuccessfully());

        const auto saved = player.State().GetLevel("level_7");
        ASSERT_TRUE(saved);
        // The lost case found CHIEN, one word of two, yet its percent is 0 and not 50: in step 2 a
        // share of the words is not a result.
        EXPECT_EQ(saved->BestPercent, c.percent);
        EXPECT_EQ(saved->BestScore > 180, c.won) << "a loss is saved with the score reset";
        EXPECT_EQ(saved->BestVexo, c.vexo);
        EXPECT_EQ(Backend::SyncProgressCalls(), syncs + 1);
        EXPECT_EQ(player.Level().JustFinishedLevel, played) << "no earlier result";
        EXPECT_EQ(player.Count("spawn LevelEndView"), 1);
        EXPECT_TRUE(player.Level().NeedToAutoFocusCameraOnPlayerPortrait);
        EXPECT_FALSE(player.Level().DisposeGameViews) << "the views were disposed once, after the popup";
        EXPECT_EQ(player.Spawner().Live("TopView"), 0);
        ASSERT_EQ(CountEvents(player, "ev_level_achieved"), 1) << "a loss is reported too";
        // Taken as the last event sent, so a report added after this one would make the parameter
        // checks below fail.
        const auto& achieved = player.Analytics().events.back();
        EXPECT_EQ(Parameter(achieved, "ev_level"), "7");
        EXPECT_EQ(Parameter(achieved, "ev_score"), std::to_string(saved->BestScore)) << "the score saved";
        EXPECT_EQ(CountEvents(player, "ev_tutorial_completion"), 0) << "not a tutorial";
        EXPECT_EQ(level.router->routes, std::vector<std::string>{"WorldMapController"})
            << "once, by the level-end popup";
    }
}

// The mark depends on the percent saved before the run. A saved entry with 0 percent does not
// count as a completion, so the level can still be just finished; one with 40 percent does count,
// and the mark stays empty.
TEST(LevelFlowTest, OnlyAFirstCompletionIsAJustFinishedLevel) {
    struct Case {
        const char* name;
        std::optional<int> savedPercent;
        bool justFinished;
    };
    const Case cases[] = {{"never played", std::nullopt, true},
                          {"played with no result", 0, true},
                          {"completed before", 40, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPlayer player;
        RoutedLevel level(player);
        // Saved before the level starts, because the run overwrites the best percent with 100 and
        // the earlier value is then lost.
        if (c.savedPercent) player.State().CompleteLevel("level_7", 10, *c.savedPercent, false);
        Choose(player, MakeLevel(7, "Step2", {WordsGrid({"CHAT"}, {"C", "H", "A", "T", "V"})}));
        // These letters spell the grid's only word, with V as a fifth that it does not use. The
        // level is thus won without any word entry, and no driver is needed.
        for (const auto& letter : {"C", "H", "A", "T", "V"}) player.TurnLetter(0.0, letter);
        const auto run = level.Start();
        ASSERT_TRUE(player.Run(run, 200.0));
        EXPECT_EQ(player.Level().JustFinishedLevel != nullptr, c.justFinished);
        EXPECT_EQ(player.State().GetLevel("level_7")->BestPercent, 100);
    }
}

TEST(LevelFlowTest, AStepTwoLevelLeftFromTheOverlayIsSavedWithItsScoreAndSynced) {
    ScriptedPlayer player;
    RoutedLevel level(player);
    Choose(player, Step2Level(7, {"CHIEN", "LOUP"}));
    for (const auto& letter : Blanks) player.TurnLetter(0.0, letter);
    LevelDriver play(player);
    const int syncs = Backend::SyncProgressCalls();
    const auto run = level.Start();
    ASSERT_TRUE(play.EnterWord("CHIEN", "CHIEN"));
    // Leaves once the level waits for the next swipe. By then the entry of CHIEN is over and its
    // points are counted; a cancel during the entry would test something else.
    ASSERT_TRUE(play.RunUntilWaiting(PlayerAction::Kind::Swipe));
    // The overlay's home routes to the map: the router cancels the level's token.
    level.screen.Cancel();
    ASSERT_TRUE(play.Run(run, 10.0));
    EXPECT_TRUE(run.IsCompletedSuccessfully()) << "leaving is no error";

    const auto saved = player.State().GetLevel("level_7");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->BestScore, 100) << "the points of CHIEN";
    // Leaving is saved like a loss as far as the percent goes, but unlike a loss it keeps the
    // score earned so far.
    EXPECT_EQ(saved->BestPercent, 0);
    EXPECT_FALSE(saved->BestVexo);
    EXPECT_EQ(Backend::SyncProgressCalls(), syncs + 1);
    EXPECT_EQ(player.Count("spawn LevelEndView"), 0);
    EXPECT_TRUE(player.Level().NeedToAutoFocusCameraOnPlayerPortrait);
    EXPECT_FALSE(player.Level().DisposeGameViews);
    // Gives the views three frames to go before they are counted.
    player.Frames(3);
    EXPECT_EQ(player.Spawner().Live("TopView"), 0);
    EXPECT_EQ(player.Spawner().Live("GridView"), 0);
    EXPECT_EQ(CountEvents(player, "ev_level_achieved"), 0) << "a level left is not reported";
}

// A level that cannot be played must not strand the player: the controller logs an error, clears
// the level data and routes to the map, and its task still ends as a success.
TEST(LevelFlowTest, ALevelThatCannotBePlayedGoesBackToTheMapCleared) {
    struct Case {
        const char* name;
        std::shared_ptr<Level> level;
        const char* line;
    };
    // Has a letter but no words, which sets it apart from the cases whose level has no grid at
    // all.
    auto wordless = std::make_shared<Grid>(std::vector<std::shared_ptr<GridWord>>{}, "Thème",
                                           std::vector<std::string>{"A"});
    // The logged name shows which check failed. A type the game does not know, or a missing level,
    // is logged as Unknown and not by its own text, so "Bonus" does not appear. A known type keeps
    // its name even when what is missing is a grid or its words.
    const Case cases[] = {
        {"a mission", MakeLevel(9, "Mission", {WordsGrid({"CHAT"})}),
         "Level type 'Mission' is not supported"},
        {"an unknown type", MakeLevel(9, "Bonus", {WordsGrid({"CHAT"})}),
         "Level type 'Unknown' is not supported"},
        {"a step-2 level without a grid", MakeLevel(9, "Step2", {}), "Level type 'Step2' is not supported"},
        {"a step-1 level without a grid", MakeLevel(9, "Step1", {}), "Level type 'Step1' is not supported"},
        {"a grid without words", MakeLevel(9, "Step2", {wordless}), "Level type 'Step2' is not supported"},
        {"no level at all", nullptr, "Level type 'Unknown' is not supported"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPlayer player;
        // Has to exist before the level starts, since the error is logged during the run.
        Engine::LogCapture log;
        RoutedLevel level(player);
        Testing::PutInPlay(c.level);
        const auto run = level.Start();
        ASSERT_TRUE(player.Run(run, 5.0));
        EXPECT_TRUE(run.IsCompletedSuccessfully());
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, std::string("[LevelController] ") + c.line));
        EXPECT_EQ(level.router->routes, std::vector<std::string>{"WorldMapController"});
        // The level and both grids must go together, so that nothing of the refused level is left
        // when the map opens.
        EXPECT_FALSE(player.Level().CurrentLevel);
        EXPECT_FALSE(player.Level().CurrentGrid);
        EXPECT_FALSE(player.Level().CurrentRuntimeGrid);
        EXPECT_EQ(player.Count("spawn LevelEndView"), 0);
        EXPECT_EQ(player.Count("spawn"), 0) << "nothing was shown";
    }
}

TEST(LevelFlowTest, TheTutorialLevelFiveIsPlayedWholeAndReportedUnderItsStateName) {
    ScriptedPlayer player;
    RoutedLevel level(player);
    // This grid comes from the game's own grid data and is not built from words in the test. If
    // A1_05 changes, the letters turned and the words entered below have to change with it.
    GridsProviderConfig grids;
    const auto init = grids.InitAsync({}, {});
    // The grids are loaded by a task, so the clock has to run until it ends before Get can be
    // asked for one.
    ASSERT_TRUE(player.Run(init, 5.0));
    ASSERT_TRUE(init.Result());
    const auto grid = grids.Get("A1_05");
    ASSERT_TRUE(grid);
    auto tutorial = MakeLevel(5, "Step2", {grid});
    tutorial->RewardType = Currency::Questions;
    tutorial->RewardQuantity = 3;
    Choose(player, tutorial);
    // This state is what makes the level a tutorial. The other step-2 levels here run without it
    // and send no ev_tutorial_completion.
    player.Level().Step2State = std::make_shared<Step2Level5State>();
    const int questions = player.State().Questions();
    // PHARE, PORT, SABLE, BATEAU, ALGUE, VAGUE: the five letters leave H, B, T, L, G, S and V hidden.
    for (const auto& letter : {"A", "E", "U", "P", "R"}) player.TurnLetter(0.0, letter);
    LevelDriver play(player);
    const auto run = level.Start();
    for (const auto& word : {"PHARE", "SABLE", "BATEAU", "ALGUE", "VAGUE", "PORT"})
        ASSERT_TRUE(play.EnterWord(word, word));
    ASSERT_TRUE(play.Run(run));

    EXPECT_EQ(player.State().GetLevel("level_5")->BestPercent, 100);
    EXPECT_EQ(player.State().Questions(), questions + 3) << "the tutorial's reward";
    ASSERT_EQ(CountEvents(player, "ev_tutorial_completion"), 1);
    // Looked up by name, because the run sends other events too and this one's position among them
    // is not fixed.
    for (const auto& sent : player.Analytics().events) {
        if (sent.name != "ev_tutorial_completion") continue;
        EXPECT_EQ(Parameter(sent, "ev_success"), "True");
        EXPECT_EQ(Parameter(sent, "ev_tutorial_id"), "level_5");
        // The reported name is dotted and longer than the C++ type's own, so it cannot be taken
        // from the class; renaming the class must leave this text as it is.
        EXPECT_EQ(Parameter(sent, "ev_content"), "Vexo.UI.Gameplay.Step2Level5State");
    }
    const std::vector<std::string> firstLines(player.hostLines.begin(), player.hostLines.begin() + 5);
    EXPECT_EQ(firstLines[0], player.Localization().GetText("LEVEL_5_FTU_INTRO"));
    EXPECT_EQ(firstLines[1], player.Localization().GetText("LEVEL_5_FTU_1"));
    EXPECT_EQ(firstLines[2], player.Localization().GetText("LEVEL_5_FTU_2"));
    // Checked in part: what matters is that the fifth line tells the player about the 90 seconds.
    EXPECT_NE(firstLines[4].find("90 secondes"), std::string::npos);
}

TEST(LevelFlowTest, AStepOneLevelWonIsSavedWithItsScorePercentAndFinishingMoveAndALostOneIsNot) {
    // The three plays share their script up to CHAT. After it, normal play asks for one more
    // letter, while the other two press the button of VexoButtonPopupView, and a wrong word there
    // loses the level.
    enum class Play { Normally, WithTheFinishingMove, LostInTheFinishingMove };
    struct Case {
        const char* name;
        Play play;
    };
    const Case cases[] = {{"won word by word", Play::Normally},
                          {"won with the finishing move", Play::WithTheFinishingMove},
                          {"lost with the finishing move", Play::LostInTheFinishingMove}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPlayer player;
        RoutedLevel level(player);
        player.StartLevel(10, {"CHAT", "LOUP"});
        // The level needs the grid in its own list as well: a step-1 level without one is refused
        // and sent back to the map.
        player.Level().CurrentLevel->Grids = {player.Level().CurrentGrid};
        player.Later(0.5, PlayerAction::Key("A"));
        player.Later(0.5, PlayerAction::Swipe("CHAT"));
        player.TypeLater(0.2, "CHAT");
        player.Later(0.5, PlayerAction::Button(0, "KeyboardView"));
        if (c.play == Play::Normally) {
            player.Later(0.5, PlayerAction::Key("L"));
        } else {
            player.Later(0.2, PlayerAction::Button(0, "VexoButtonPopupView"));
        }
        player.Later(0.5, PlayerAction::Swipe("LOUP"));
        // LOUR differs from LOUP in its last letter, which is enough to lose the finishing move.
        player.TypeLater(0.2, c.play == Play::LostInTheFinishingMove ? "LOUR" : "LOUP");
        player.Later(0.5, PlayerAction::Button(0, "KeyboardView"));
        std::vector<AchievementType> progress;
        // Subscribed before the start, so that progress reported at any point of the run is
        // recorded.
        SharedData::Get<GameplayEvents>()->OnAchievementProgress.Subscribe(
            [&](AchievementType type) { progress.push_back(type); });
        const int syncs = Backend::SyncProgressCalls();
        const auto run = level.Start();
        ASSERT_TRUE(player.Run(run, 300.0));
        EXPECT_TRUE(player.ScriptDone());
        EXPECT_EQ(player.Count("spawn LevelEndView"), 1);
        EXPECT_TRUE(player.Level().NeedToAutoFocusCameraOnPlayerPortrait);
        const auto saved = player.State().GetLevel("level_10");
        // Unlike a lost step-2 level, which is saved, synced and reported with percent 0, a lost
        // step-1 level leaves no trace but the game played, which still counts once as partie.
        if (c.play == Play::LostInTheFinishingMove) {
            EXPECT_FALSE(saved) << "a lost step-1 level saves nothing";
            EXPECT_EQ(Backend::SyncProgressCalls(), syncs);
            EXPECT_EQ(CountEvents(player, "ev_level_achieved"), 0);
            EXPECT_EQ(std::count(progress.begin(), progress.end(), AchievementType::partie), 1);
            continue;
        }
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->BestPercent, 100);
        EXPECT_GT(saved->BestScore, 0);
        // The saved flag and the vexo achievement go together: both appear with the finishing move
        // and neither does when the level is won word by word.
        EXPECT_EQ(saved->BestVexo, c.play == Play::WithTheFinishingMove);
        EXPECT_EQ(Backend::SyncProgressCalls(), syncs + 1);
        EXPECT_EQ(CountEvents(player, "ev_level_achieved"), 1);
        EXPECT_EQ(std::count(progress.begin(), progress.end(), AchievementType::partie), 1);
        EXPECT_EQ(std::count(progress.begin(), progress.end(), AchievementType::vexo),
                  c.play == Play::WithTheFinishingMove ? 1 : 0);
    }
}

TEST(LevelFlowTest, TutorialLevelOneWonByAQuestionLeavesOnceThroughItsOwnLevelEndPopup) {
    ScriptedPlayer player;
    RoutedLevel level(player);
    // The first answer reveals the whole grid: the level ends in its victory, not in word entry.
    player.StartLevel(1, {"OO"});
    player.Level().CurrentLevel->Grids = {player.Level().CurrentGrid};
    // With this state the victory itself saves the level and runs the level-end popup. The
    // controller must then neither open a second popup nor route again, which the single route and
    // the single LevelEndView spawn prove.
    player.Level().Step1State = std::make_shared<Step1Level1State>();
    // The grid holds a single word made of one letter, so this answer reveals both cells and no
    // swipe or typing has to be scripted.
    player.Later(0.5, PlayerAction::Key("O"));
    const auto run = level.Start();
    ASSERT_TRUE(player.Run(run, 120.0));
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(level.router->routes, std::vector<std::string>{"WorldMapController"})
        << "a second route would open a map that eats the delayed-popup flags";
    EXPECT_EQ(player.Count("spawn LevelEndView"), 1);
    EXPECT_EQ(player.State().GetLevel("level_1")->BestPercent, 100) << "saved by the victory";
    EXPECT_TRUE(player.Level().NeedToAutoFocusCameraOnPlayerPortrait);
    EXPECT_FALSE(player.Level().DisposeGameViews);
    // Sent once, even though the level ended inside its victory and not at the end of word entry.
    ASSERT_EQ(CountEvents(player, "ev_tutorial_completion"), 1);
    for (const auto& sent : player.Analytics().events) {
        if (sent.name != "ev_tutorial_completion") continue;
        EXPECT_EQ(Parameter(sent, "ev_success"), "True");
        EXPECT_EQ(Parameter(sent, "ev_tutorial_id"), "level_1");
        EXPECT_EQ(Parameter(sent, "ev_content"), "Vexo.UI.Gameplay.Step1Level1State");
    }
}

}  // namespace
}  // namespace Vexo
