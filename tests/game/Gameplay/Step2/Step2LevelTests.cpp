/*
 * Plays the timed second step of a level from the letter choice to its result, with a scripted
 * player typing words, using bonuses and answering offers. Tests put a small grid in play, script
 * the letters to choose, start the controller and drive frames until a log line, a countdown value
 * or a wait for input is reached. Results are read from the score, the captured log, the list of
 * recorded calls and the count of live views. The setup comes before the controller starts,
 * because the level, the countdown length and the ad settings are shared state.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Gameplay/GameplayEvents.h"
#include "game/Gameplay/Step2/GameplayControllerStep2.h"
#include "game/Gameplay/Timer/GameplayTimer.h"
#include "game/Gameplay/Tutorial/Step2Level5State.h"
#include "game/Models/AdSharedData.h"
#include "game/Models/GameState.h"
#include "game/Models/GameplayTimerContainer.h"
#include "game/Models/Grid.h"
#include "game/Models/Level.h"
#include "game/Models/LevelSharedData.h"
#include "game/Models/RuntimeGrid.h"
#include "support/LevelFixtures.h"
#include "support/ScriptedPlayer.h"

namespace Vexo {
namespace {

using Testing::LevelDriver;
using Testing::MakeLevel;
using Testing::PutInPlay;
using Testing::ScriptedPlayer;
using Testing::WordsGrid;

// Five letters that stand in no word of the grids below, so every letter is still hidden.
const std::vector<std::string> Blanks = {"V", "W", "X", "Y", "Z"};

// Takes the first list by value, so Blanks itself stays unchanged. The order is kept and
// duplicates are not removed.
std::vector<std::string> With(std::vector<std::string> letters, const std::vector<std::string>& more) {
    letters.insert(letters.end(), more.begin(), more.end());
    return letters;
}

// Five turns, one per blank. Since none of them reveals anything, a word is scored for its full
// length: CHIEN has five hidden letters and LOUP four.
void ChooseBlanks(ScriptedPlayer& player, double at = 0.0) {
    for (const auto& letter : Blanks) player.TurnLetter(at, letter);
}

// The step-2 level 7 over these words, with the blank letters and the words' own in its list.
void StartStep2(const std::vector<std::string>& words, std::string type = "Step2") {
    // A first grid built from the words alone supplies their letters; the grid put in play then
    // lists the blanks followed by those.
    const auto own = WordsGrid(words)->RawLetters();
    PutInPlay(MakeLevel(7, std::move(type), {WordsGrid(words, With(Blanks, own))}));
}

TEST(Step2LevelTest, WordsScoreByTheirAttemptAndTheLevelIsWon) {
    struct Case {
        const char* name;
        int wrongBefore;
        int points;
    };
    // CHIEN has its five letters hidden; the shipped scores are 20, 15 and 10 a letter.
    const Case cases[] = {
        {"first entry", 0, 100},
        {"second entry", 1, 75},
        {"third entry", 2, 50},
        {"fifth entry", 4, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPlayer player;
        Engine::LogCapture log;
        StartStep2({"CHIEN", "LOUP"});
        ChooseBlanks(player);
        LevelDriver play(player);
        const auto run = GameplayControllerStep2::StartAsync();
        for (int i = 0; i < c.wrongBefore; ++i) ASSERT_TRUE(play.EnterWord("CHIEN", "NICHE"));
        ASSERT_TRUE(play.EnterWord("CHIEN", "CHIEN"));
        ASSERT_TRUE(play.EnterWord("LOUP", "LOUP"));
        ASSERT_TRUE(play.Run(run));
        EXPECT_TRUE(run.Result());
        // The log shows the points of one word on its own; the final score also holds the seconds
        // left. Five letters at 20, 15 and 10 give 100, 75 and 50, and the fifth entry still earns
        // 10 a letter.
        EXPECT_TRUE(log.Contains(fmt::format("Guessed word! plus score={0} total score={0}", c.points)))
            << "the points of CHIEN";
        // Attempts are counted per word: LOUP gets 4 × 20 = 80 however often CHIEN was missed.
        EXPECT_TRUE(log.Contains(fmt::format("Guessed word! plus score=80 total score={0}", c.points + 80)))
            << "LOUP at its first entry";
        EXPECT_GT(player.Level().Score, c.points + 80) << "the seconds left are added";
        EXPECT_TRUE(player.ScriptDone());
    }
}

TEST(Step2LevelTest, AWinInTimeAddsTheSecondsLeftRoundedHalfToEven) {
    struct Case {
        // The entry itself uses up 4 s at this frame length, so a swipe at 16.5 s ends with 12.5 s
        // left.
        float swipeBelow;  // the countdown's seconds when the word is swiped
        float timeLeft;
        // Halves go to the even neighbour: 12.5 gives 12 and 13.5 gives 14. Rounding halves up
        // would make the first 13, and cutting them off would make the second 13.
        int bonus;
    };
    // Frames of half a second put the countdown on half seconds.
    const Case cases[] = {{16.5f, 12.5f, 12}, {17.5f, 13.5f, 14}, {15.0f, 11.0f, 11}, {15.5f, 11.5f, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timeLeft);
        ScriptedPlayer player;
        StartStep2({"CHIEN"});
        ChooseBlanks(player);
        LevelDriver play(player, 0.5);
        const auto run = GameplayControllerStep2::StartAsync();
        ASSERT_TRUE(play.RunUntilWaiting(Testing::PlayerAction::Kind::Swipe));
        // When the countdown gives no value, reading it as 99 keeps the wait from ending early.
        ASSERT_TRUE(play.RunUntil(
            [&] { return GameplayTimer::Timer().Value().value_or(99.0f) <= c.swipeBelow; }, 120.0));
        ASSERT_TRUE(play.EnterWord("CHIEN", "CHIEN"));
        ASSERT_TRUE(play.Run(run));
        EXPECT_TRUE(run.Result());
        // Exact comparison is possible because half seconds have an exact float form. It stops the
        // case here when the timing has shifted, so a wrong score below points to the rounding.
        ASSERT_EQ(GameplayTimer::GetOrCreate().Result(), c.timeLeft);
        EXPECT_EQ(player.Level().Score, 100 + c.bonus);
    }
}

// The shipped texts the host says at a defeat.
std::string Text(ScriptedPlayer& player, std::string_view key) {
    return player.Localization().GetText(key);
}

// Searching with rfind from position 0 tests the start of each call and nothing further in. The
// result is the first match at or after from, or -1 when there is none, so callers must rule out
// -1 before comparing positions.
int IndexOf(const std::vector<std::string>& calls, std::string_view prefix, int from = 0) {
    for (int i = from; i < static_cast<int>(calls.size()); ++i)
        if (calls[static_cast<std::size_t>(i)].rfind(prefix, 0) == 0) return i;
    return -1;
}

TEST(Step2LevelTest, ATimeOutWithNoEntryOpenLosesAtOnce) {
    ScriptedPlayer player;
    Engine::LogCapture log;
    StartStep2({"CHIEN", "LOUP"});
    Testing::UseStep2Timer(10.0f);
    ChooseBlanks(player);
    LevelDriver play(player);
    const auto run = GameplayControllerStep2::StartAsync();
    // Gives the level a score of at least 100, so that the zero checked at the end shows a reset.
    ASSERT_TRUE(play.EnterWord("CHIEN", "CHIEN"));
    ASSERT_TRUE(play.RunUntil([&] { return log.Contains("Timeout!"); }));
    // The clock is read at the frame of the time-out; with no entry open, the defeat must be
    // logged within 0.05 s of it.
    const double timeout = player.Now();
    ASSERT_TRUE(play.RunUntil([&] { return log.Contains("Aftertime Defeat!"); }));
    EXPECT_LT(player.Now() - timeout, 0.05) << "the defeat waited for nothing";
    ASSERT_TRUE(play.Run(run));
    EXPECT_FALSE(run.Result());
    EXPECT_EQ(player.Level().Score, 0) << "the defeat resets the score of CHIEN";
    EXPECT_EQ(player.Sound().Count("play boo"), 1);
    EXPECT_EQ(player.hostLines.back(), Text(player, "STEP2_DEFEAT"));
    EXPECT_EQ(player.Spawner().Live("Step2TimeoutView"), 0);
}

TEST(Step2LevelTest, ATimeOutDuringAnEntryWaitsForItsEndAndOnlyARightLastWordWins) {
    struct Case {
        const char* name;
        std::vector<std::string> words;
        const char* typed;
        bool submit;
        bool won;
        int score;
    };
    const Case cases[] = {
        {"the last word, right, submitted just before", {"CHIEN"}, "CHIEN", true, true, 100},
        {"a wrong word", {"CHIEN"}, "NICHE", true, false, 0},
        {"a right word with another still to find", {"CHIEN", "LOUP"}, "CHIEN", true, false, 0},
        {"the right last word typed but never submitted", {"CHIEN"}, "CHIEN", false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Two-second animations keep the entry open across the time-out.
        ScriptedPlayer player(ScriptedPlayer::Options{.animationSeconds = 2.0});
        Engine::LogCapture log;
        StartStep2(c.words);
        Testing::UseStep2Timer(14.0f);
        ChooseBlanks(player);
        LevelDriver play(player);
        const auto run = GameplayControllerStep2::StartAsync();
        ASSERT_TRUE(play.EnterWord("CHIEN", c.typed, false));
        // The countdown is brought to its last second before the submit, so it runs out during the
        // two-second animations that follow.
        ASSERT_TRUE(play.RunUntil([&] { return GameplayTimer::Timer().Value().value_or(99.0f) <= 1.0f; }));
        ASSERT_FALSE(log.Contains("Timeout!"));
        if (c.submit) player.Submit(player.Now());
        ASSERT_TRUE(play.Run(run));
        EXPECT_EQ(run.Result(), c.won);
        // A win here is worth 5 × 20 = 100 with no bonus seconds, and a loss clears even the
        // points of a right word.
        EXPECT_EQ(player.Level().Score, c.score) << "no seconds are added after the time-out";
        EXPECT_TRUE(log.Contains(c.won ? "Aftertime Victory!" : "Aftertime Defeat!"));
        const int populated = IndexOf(player.calls, "GridView.AnimatePopulateGrid");
        const int ending =
            IndexOf(player.calls, c.won ? std::string("TopView.ShootConfettis")
                                        : "HostSpeechPopupView.SetText(" + Text(player, "STEP2_DEFEAT"));
        // A missing populate call would be -1 and make the comparison below pass for nothing; a
        // missing ending is -1 and fails it.
        ASSERT_GE(populated, 0);
        EXPECT_GT(ending, populated) << "the result came before the entry had ended";
    }
}

// The backend offers 30 s of extra time for a video.
void OfferExtraTime() {
    auto scenario = std::make_shared<AdScenario>();
    scenario->scenario = "scenarioTimeoutStep2";
    scenario->is_active = true;
    scenario->quantity = 30;
    SharedData::Get<AdSharedData>()->AdSettings = std::make_shared<AdSettings>(AdSettings{scenario});
}

TEST(Step2LevelTest, TheExtraTimeOfferComesOnceAfterADefeat) {
    // Refuse presses the refusal on the offer, whereas None is for cases where no offer appears.
    // Take and WatchWithoutReward both accept it and differ in what the video reports.
    enum class Answer { Take, WatchWithoutReward, Refuse, None };
    struct Case {
        const char* name;
        bool scenario;
        bool adsAllowed;
        Answer answer;
        bool findAfter;  // the words are found in the extra time
        int offers;
        int timeouts;
        bool won;
    };
    const Case cases[] = {
        {"taken, the grid is won in the extra time", true, true, Answer::Take, true, 1, 1, true},
        {"taken, a second time-out brings no second offer", true, true, Answer::Take, false, 1, 2, false},
        {"the video not watched to its reward", true, true, Answer::WatchWithoutReward, false, 1, 1, false},
        {"refused", true, true, Answer::Refuse, false, 1, 1, false},
        {"no extra-time scenario", false, true, Answer::None, false, 0, 1, false},
        {"the scenario may not show now", true, false, Answer::None, false, 0, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPlayer player;
        Engine::LogCapture log;
        StartStep2({"CHIEN", "LOUP"});
        Testing::UseStep2Timer(10.0f);
        if (c.scenario) OfferExtraTime();
        player.Ads().allowRewarded = c.adsAllowed;
        // One rewarded video is queued for Take. WatchWithoutReward leaves the queue empty, and
        // its video brings no extra time.
        if (c.answer == Answer::Take) player.Ads().videos.Queue(true);
        ChooseBlanks(player);
        LevelDriver play(player);
        const auto run = GameplayControllerStep2::StartAsync();
        // Tried once before the time-out: after the extra time its entry is a first one again.
        ASSERT_TRUE(play.EnterWord("CHIEN", "NICHE"));
        ASSERT_TRUE(play.RunUntil([&] { return log.Contains("Aftertime Defeat!"); }));
        if (c.answer == Answer::Take || c.answer == Answer::WatchWithoutReward)
            player.TakeExtraTimeOffer(player.Now());
        if (c.answer == Answer::Refuse) player.RefuseExtraTimeOffer(player.Now());
        if (c.answer == Answer::Take) {
            // A new wait for a swipe means that play has resumed, so the countdown read next is
            // the one of the extra time.
            ASSERT_TRUE(play.RunUntilWaiting(Testing::PlayerAction::Kind::Swipe));
            EXPECT_EQ(GameplayTimer::GetOrCreate().Input().first, 29.5f)
                << "30 s offered, half a second kept back";
            EXPECT_EQ(SharedData::Get<GameplayTimerContainer>()->HideTimerAboveValue(), 10.0f)
                << "the display threshold stays the configured countdown";
            EXPECT_EQ(player.Level().Score, 0);
        }
        if (c.findAfter) {
            ASSERT_TRUE(play.EnterWord("CHIEN", "CHIEN"));
            ASSERT_TRUE(play.EnterWord("LOUP", "LOUP"));
        }
        ASSERT_TRUE(play.Run(run));
        EXPECT_EQ(run.Result(), c.won);
        if (c.findAfter) {
            // Total 100 shows two resets at once: the score began at zero again, and NICHE before
            // the time-out no longer counts, which would have made CHIEN worth 75.
            EXPECT_TRUE(log.Contains("Guessed word! plus score=100 total score=100"));
        }
        EXPECT_EQ(player.Count("spawn Step2TimeoutView"), c.offers);
        EXPECT_EQ(static_cast<int>(log.Count("Timeout! timeLeft")), c.timeouts);
        EXPECT_EQ(player.Ads().videoScenarios.size(),
                  c.answer == Answer::Take || c.answer == Answer::WatchWithoutReward ? 1u : 0u);
        if (c.won) {
            EXPECT_GT(player.Level().Score, 180) << "the words' points and the seconds left";
        } else {
            EXPECT_EQ(player.Level().Score, 0);
        }
        EXPECT_EQ(player.Spawner().Live("Step2TimeoutView"), 0);
    }
}

TEST(Step2LevelTest, AGridCompletedWithoutAnEntryIsWonAtOnceWithTheSecondsLeft) {
    struct Case {
        const char* name;
        std::vector<std::string> chosen;
        bool letterBonus;
    };
    const Case cases[] = {
        {"the five chosen letters reveal every word", {"C", "H", "A", "T", "V"}, false},
        {"a letter bonus reveals the last hidden letter", {"C", "H", "A", "V", "W"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPlayer player;
        StartStep2({"CHAT", "TAC"});
        // C, H, A and T cover both CHAT and TAC. In the bonus case T is left out, which hides one
        // letter in each word until the bonus is used.
        for (const auto& letter : c.chosen) player.TurnLetter(0.0, letter);
        LevelDriver play(player);
        const int letters = player.State().Letters;
        const auto run = GameplayControllerStep2::StartAsync();
        if (c.letterBonus) {
            ASSERT_TRUE(play.RunUntilWaiting(Testing::PlayerAction::Kind::Swipe));
            player.At(player.Now(), Testing::PlayerAction::Bonus(BonusType::Letter));
        }
        ASSERT_TRUE(play.Run(run));
        EXPECT_TRUE(run.Result());
        EXPECT_EQ(player.Count("spawn KeyboardView"), 0) << "no word entry";
        // No word was entered, so no letter points are in the score and the seconds left make up
        // all of it.
        EXPECT_GE(player.Level().Score, 80) << "the seconds left of 90";
        EXPECT_EQ(player.State().Letters, letters - (c.letterBonus ? 1 : 0));
        if (c.letterBonus) {
            // Column first, then row: T is the fourth letter of CHAT in row 0 and the first of TAC
            // in row 1.
            EXPECT_EQ(player.Count("GridView.PlaySparkleLetter(3,0)"), 1) << "the T of CHAT";
            EXPECT_EQ(player.Count("GridView.PlaySparkleLetter(0,1)"), 1) << "the T of TAC";
        }
    }
}

TEST(Step2LevelTest, TheTutorialLevelSaysTheWholeSecondsOfItsCountdown) {
    ScriptedPlayer player;
    StartStep2({"CHAT", "TAC"});
    player.Level().Step2State = std::make_shared<Step2Level5State>();
    // The fraction is dropped, not rounded: 90.7 must be spoken as 90, where rounding would say
    // 91.
    Testing::UseStep2Timer(90.7f);
    for (const auto& letter : {"C", "H", "A", "T", "V"}) player.TurnLetter(0.0, letter);
    const auto run = GameplayControllerStep2::StartAsync();
    ASSERT_TRUE(player.Run(run, 200.0));
    EXPECT_TRUE(run.Result());
    const std::string line =
        "Tu as 90 secondes pour trouver tous les mots. À vos marques… C’est parti\u202f!";
    EXPECT_NE(std::find(player.hostLines.begin(), player.hostLines.end(), line), player.hostLines.end());
}

TEST(Step2LevelTest, LeavingBeforeTheTimedGameDisposesTheViewsAndDuringItLeavesThemToTheLevelFlow) {
    struct Case {
        const char* name;
        // Who disposes the views depends on this: before the timed game the controller removes
        // them itself, during it the level receives DisposeGameViews to call later.
        bool inTimedGame;
    };
    for (const Case c : {Case{"during the letter choice", false}, Case{"during the timed game", true}}) {
        SCOPED_TRACE(c.name);
        ScriptedPlayer player;
        StartStep2({"CHIEN", "LOUP"});
        std::vector<bool> overlay;
        SharedData::Get<GameplayEvents>()->OnSettingsVisibilityRequested.Subscribe(
            [&](bool visible) { overlay.push_back(visible); });
        LevelDriver play(player);
        CancellationSource leaving;
        const auto run = GameplayControllerStep2::StartAsync(leaving.Token());
        if (c.inTimedGame) {
            ChooseBlanks(player);
            ASSERT_TRUE(play.RunUntilWaiting(Testing::PlayerAction::Kind::Swipe));
        } else {
            ASSERT_TRUE(play.RunUntilWaiting(Testing::PlayerAction::Kind::Key, "LetterSelectView"));
        }
        leaving.Cancel();
        ASSERT_TRUE(play.Run(run, 10.0));
        EXPECT_FALSE(run.Result());
        EXPECT_EQ(static_cast<bool>(player.Level().DisposeGameViews), c.inTimedGame);
        EXPECT_EQ(player.Spawner().Live("TopView"), c.inTimedGame ? 1 : 0);
        EXPECT_EQ(player.Spawner().Live("LetterSelectView"), 0);
        EXPECT_EQ(!overlay.empty() && overlay.back(), c.inTimedGame)
            << "the overlay comes back after the game";
        if (c.inTimedGame) {
            // The exchange empties the slot before the call, so the disposal cannot run a second
            // time from it.
            std::exchange(player.Level().DisposeGameViews, nullptr)();
            player.Frames(5);
            EXPECT_EQ(player.Spawner().Live("TopView"), 0);
            EXPECT_EQ(player.Spawner().Live("GridView"), 0);
        }
    }
}

}  // namespace
}  // namespace Vexo
