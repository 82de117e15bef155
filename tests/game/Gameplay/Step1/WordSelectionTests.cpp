/*
 * Builds a level in which the letter A is known, queues one word pick through the step-1 operation
 * and runs it while a scripted player swipes, presses buttons or does nothing. A helper class owns
 * the task runner and records which callbacks fired, so a test reads the ending from that record.
 * The order matters: script the player, queue the pick, then run the runner. Tests that need to
 * look in the middle of a pick start the runner themselves.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/text/Utf.h"
#include "game/Configs/GameplayConfig/IGameplayConfig.h"
#include "game/Configs/GameplayConfig/IGameplayConfigProvider.h"
#include "game/Framework/Pooling/ViewHandle.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Framework/TaskRunner.h"
#include "game/Gameplay/Bonuses/BonusExecutionData.h"
#include "game/Gameplay/GameplayStateOperations.h"
#include "game/Gameplay/Tutorial/Step1Level1State.h"
#include "game/Gameplay/Tutorial/Step1Level2State.h"
#include "game/Gameplay/Tutorial/Step1Level4State.h"
#include "game/Gameplay/Tutorial/Step1NormalState.h"
#include "game/Models/GameplayTimerContainer.h"
#include "game/Models/GridWord.h"
#include "game/Models/LevelSharedData.h"
#include "game/Models/RuntimeGrid.h"
#include "support/ScriptedPlayer.h"

namespace Vexo {
namespace {

using Testing::PlayerAction;
using Testing::ScriptedPlayer;

// One word selection after the letter A, with callbacks that only note how it ended.
class WordSelection {
public:
    // The flags are optional so that a callback that never ran (nullopt) can be told from one that
    // ran with false.
    struct Outcome {
        std::shared_ptr<GridWord> word;
        std::optional<bool> enterWord;  // its flag: offer the finishing move after the word
        std::optional<bool> vexo;       // its flag: with countdown
        bool victory = false;
        bool clearedGrid = false;
    };

    // A null state keeps whatever StartLevel left in the level. A is unlocked before
    // CheckUnlockAllWords, so a word such as AA, made of that letter alone, counts as open from
    // the start. The view and the config are read without running a frame, which needs both tasks
    // to complete at once.
    explicit WordSelection(ScriptedPlayer& player, std::vector<std::string> words,
                           std::shared_ptr<IStep1State> state = nullptr)
        : player_(player) {
        player.StartLevel(10, words);
        if (state) player.Level().Step1State = std::move(state);
        grid_ = player.Level().CurrentRuntimeGrid;
        grid_->UnlockLetter(u"A");
        grid_->CheckUnlockAllWords();
        const auto spawn = SpawnViewAsync<IGridView>();
        gridView_ = spawn.Result();
        const auto config = Services::GetService<IGameplayConfigProvider>()->GetAsync();
        config_ = config.Result();
    }

    // The operation itself: it queues the pick and ends.
    void Queue(std::vector<std::shared_ptr<BonusExecutionData::BonusExecutionBase>> bonuses = {}) {
        // The callbacks capture this, so the object must stay alive and in place until the queued
        // pick has ended.
        GameplayStateOperations operations;
        const auto select = operations.SelectWordStep1(
            config_, player_.TopView(), gridView_, grid_, grid_->GetWordsWithLetter(u"A"),
            [this](std::shared_ptr<GridWord> word) { outcome.word = std::move(word); }, std::move(bonuses),
            [this] { return tutorialAllowed; }, [this] { tutorialAllowed = false; }, runner,
            [this] { outcome.clearedGrid = true; }, [this](bool offer) { outcome.enterWord = offer; },
            [this](bool timer) { outcome.vexo = timer; }, [this] { outcome.victory = true; }, {});
        EXPECT_TRUE(player_.Run(select));
    }
    // Runs the queued pick to its end.
    Outcome Pick(double maxSeconds = 60.0) {
        const auto run = runner.ExcecuteAsync({});
        EXPECT_TRUE(player_.Run(run, maxSeconds));
        return outcome;
    }

    TaskRunner runner;
    Outcome outcome;
    bool tutorialAllowed = true;
    std::shared_ptr<RuntimeGrid> grid_;

private:
    // Held by reference: the player has to be declared before the selection and outlive it.
    ScriptedPlayer& player_;
    ViewHandle<IGridView> gridView_;
    std::shared_ptr<IGameplayConfig> config_;
};

TEST(WordSelectionTest, TheStepStateAndTheLockedWordsChooseThePick) {
    struct Case {
        const char* name;
        // A factory, so each case gets its own state, built after its ScriptedPlayer.
        std::function<std::shared_ptr<IStep1State>()> state;
        std::vector<std::string> words;
        bool tutorialAllowed;
        const char* pick;
        bool hostSpeaks;
    };
    const auto normal = [] { return std::make_shared<Step1NormalState>(); };
    const auto level1 = [] { return std::make_shared<Step1Level1State>(); };
    const auto level2 = [] { return std::make_shared<Step1Level2State>(); };
    const auto level4 = [] { return std::make_shared<Step1Level4State>(); };
    const Case cases[] = {
        {"normal", normal, {"CHAT", "LAC"}, true, "SelectWordAsync()", false},
        {"level 1, two words", level1, {"CHAT", "LAC"}, true, "SelectWordWithFeaturesAsync()", true},
        {"level 1, the last word", level1, {"CHAT"}, true, "SelectWordWithFeaturesAsync()", false},
        {"level 2, two words", level2, {"CHAT", "LAC"}, true, "SelectWordWithFeaturesAsync()", false},
        {"level 2, the last word", level2, {"CHAT"}, true, "SelectWordWithForcedVexoButton()", true},
        {"level 4, its lesson", level4, {"CHAT", "LAC"}, true, "SelectWordWithLetterTutorial()", true},
        {"level 4, after it", level4, {"CHAT", "LAC"}, false, "SelectWordAsync()", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPlayer player;
        WordSelection selection(player, c.words, c.state());
        // Set before Queue, because the pick is chosen while queueing: false sends level 4 to the
        // plain SelectWordAsync().
        selection.tutorialAllowed = c.tutorialAllowed;
        selection.Queue();
        // The pick is not run here. The runner's text names what was queued, and a host line
        // counted below was said during the queueing.
        const std::string queue = selection.runner.ToString();
        EXPECT_NE(queue.find(c.pick), std::string::npos) << queue;
        EXPECT_EQ(player.hostLines.size(), c.hostSpeaks ? 1u : 0u);
    }
}

TEST(WordSelectionTest, ASwipeOnAHighlightedWordStillHiddenPicksItForEntryWithTheOffer) {
    ScriptedPlayer player;
    WordSelection selection(player, {"CHAT", "LAC", "AA"});
    // AA is shown whole by the A: a swipe across it is not taken.
    player.At(1.0, PlayerAction::Swipe("AA"));
    player.At(2.0, PlayerAction::Swipe("LAC"));
    selection.Queue();
    const auto outcome = selection.Pick();
    ASSERT_TRUE(outcome.word);
    EXPECT_EQ(outcome.word->Word(), u"LAC");
    EXPECT_EQ(outcome.enterWord, std::optional<bool>(true));
    EXPECT_TRUE(outcome.clearedGrid);
    // Two swipes were scripted but a single wait was opened, so the swipe over AA at 1 s did not
    // end it. AA is missing from the highlight as well.
    EXPECT_EQ(player.Count("GridView.OnSwipeAsync((locked cell))"), 1);
    EXPECT_EQ(player.Count("GridView.HighlightWords(CHAT,LAC)"), 1);
    EXPECT_EQ(player.Count("GridView.AnimateClearGrid(LAC)"), 1);
}

TEST(WordSelectionTest, TheHiddenCountdownShowsItsLastSecondsThenPicksAHighlightedWordAtRandom) {
    std::set<std::u16string> picked;
    // Both words have to turn up over eight fixed seeds. With an even draw, one word eight times
    // running has a chance of 2 in 256, so a change in how random numbers are drawn can, rarely,
    // break this check.
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        ScriptedPlayer::Options options;
        options.seed = seed;
        ScriptedPlayer player(options);
        WordSelection selection(player, {"CHAT", "LAC"});
        selection.Queue();
        const auto run = selection.runner.ExcecuteAsync({});
        // Hidden above the last 5 s of 10 + 5 (and the countdown's 1.5 s margin).
        ASSERT_TRUE(player.Time().RunUntil([&] { return player.Count("GridView.HighlightWords") > 0; }));
        EXPECT_EQ(SharedData::Get<GameplayTimerContainer>()->HideTimerAboveValue(),
                  std::optional<float>(5.0f));
        const double start = player.Now();
        ASSERT_TRUE(player.Run(run));
        // 10 + 5 s and the margin, ending 0.75 s early, from a start kept in whole seconds.
        EXPECT_GT(player.Now() - start, 14.7);
        EXPECT_LT(player.Now() - start, 16.0);
        // The threshold is shared data, so it must be gone after the pick or the next countdown
        // would inherit it.
        EXPECT_FALSE(SharedData::Get<GameplayTimerContainer>()->HideTimerAboveValue());
        ASSERT_TRUE(selection.outcome.word);
        EXPECT_EQ(selection.outcome.enterWord, std::optional<bool>(true));
        EXPECT_EQ(player.Sound().Count("play chronoQuestion"), 0);
        picked.insert(selection.outcome.word->Word());
    }
    EXPECT_EQ(picked, (std::set<std::u16string>{u"CHAT", u"LAC"}));
}

TEST(WordSelectionTest, TheFinishingMoveButtonAndALetterBonusThatFindsEveryWordEndThePick) {
    {
        ScriptedPlayer player;
        WordSelection selection(player, {"CHAT", "LAC"});
        player.At(1.0, PlayerAction::Button(0, "GridView"));
        selection.Queue();
        const auto outcome = selection.Pick();
        EXPECT_EQ(outcome.vexo, std::optional<bool>(true));
        EXPECT_FALSE(outcome.enterWord);
        EXPECT_FALSE(outcome.word);
    }
    {
        ScriptedPlayer player;
        WordSelection selection(player, {"AB", "AC"});
        auto grid = selection.grid_;
        // With A known, B and C are all that AB and AC still hide, so this bonus opens the whole
        // grid. The grid pointer is captured by value to keep it alive inside the bonus.
        auto letter = std::make_shared<BonusExecutionData::Letter>([grid] {
            grid->UnlockLetter(u"B");
            grid->UnlockLetter(u"C");
            grid->CheckUnlockAllWords();
        });
        player.At(1.0, PlayerAction::Bonus(BonusType::Letter));
        selection.Queue({letter});
        const auto outcome = selection.Pick();
        EXPECT_TRUE(outcome.victory);
        EXPECT_FALSE(outcome.enterWord);
        // Well short of the countdown's 15 s or so: the bonus at 1 s ended the pick.
        EXPECT_LT(player.Now(), 5.0);
    }
}

// Tutorial level 1 waits for the swipe for as long as it takes: its countdown is 2^31 s.
TEST(WordSelectionTest, TheFirstTutorialWaitsForTheSwipeWithTheHintLoopingAndNoOfferAfterTheWord) {
    ScriptedPlayer player;
    WordSelection selection(player, {"CHAT"}, std::make_shared<Step1Level1State>());
    // Ten minutes in, far past the 60 s that Pick allows by default, hence the limit of 700 s
    // below.
    player.At(600.0, PlayerAction::Swipe("CHAT"));
    selection.Queue();
    const auto outcome = selection.Pick(700.0);
    ASSERT_TRUE(outcome.word);
    EXPECT_GE(player.Now(), 600.0);
    EXPECT_EQ(outcome.enterWord, std::optional<bool>(false));
    EXPECT_EQ(player.Count("GridView.AnimateHint(True,CHAT)"), 1);
    EXPECT_EQ(player.Count("GridView.OnVexoAsync"), 0);
}

TEST(WordSelectionTest, TheFourthTutorialWaitsForTheLetterBonusThenSpeaksAndPicksWithTheOffer) {
    ScriptedPlayer player;
    WordSelection selection(player, {"CHAT", "LAC"}, std::make_shared<Step1Level4State>());
    player.At(3.0, PlayerAction::Bonus(BonusType::Letter));
    player.At(20.0, PlayerAction::Swipe("CHAT"));
    // The bonus does nothing to the grid: using it is what the lesson waits for, not a revealed
    // letter.
    auto letter = std::make_shared<BonusExecutionData::Letter>([] {});
    selection.Queue({letter});
    const auto run = selection.runner.ExcecuteAsync({});
    ASSERT_TRUE(player.Run(run, 120.0));
    // The lesson has called the callback that clears the flag, so a later pick would be the plain
    // one, as in the case "level 4, after it".
    EXPECT_FALSE(selection.tutorialAllowed);
    EXPECT_EQ(selection.outcome.enterWord, std::optional<bool>(true));
    ASSERT_TRUE(selection.outcome.word);
    // One line was said while queueing and the second came after the bonus.
    EXPECT_EQ(player.hostLines.size(), 2u);
    EXPECT_EQ(player.Spawner().Live("TutorialBonusLetterView"), 0);
}

}  // namespace
}  // namespace Vexo
