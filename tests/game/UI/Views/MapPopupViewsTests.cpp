/*
 * Spawns the map's popup and universe views from their templates, feeds them a hand-built or saved
 * game state, and checks the texts, visibility and button tasks that result. State reaches the
 * views by three roads: as an argument, through the state provider the base fixture registers, or
 * through SharedData, which holds the current level and universe. The tests share one order:
 * prepare the state, spawn the view, start the awaited call, tap a button by its scene path, then
 * run frames so the task can resume. Several tests also save a picture of the settled screen for a
 * human to look at.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/log/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "game/Configs/GameplayConfig/GameplayConfigProvider.h"
#include "game/Configs/GameplayConfig/IGameplayConfigProvider.h"
#include "game/Framework/Ads/IAdsSystem.h"
#include "game/Framework/GameState/IGameStateProvider.h"
#include "game/Framework/Router/IRouter.h"
#include "game/Framework/Services.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Models/AppConfig.h"
#include "game/Models/Chest.h"
#include "game/Models/GameLevel.h"
#include "game/Models/GameState.h"
#include "game/Models/Level.h"
#include "game/Models/LevelSharedData.h"
#include "game/Models/Universe.h"
#include "game/Models/WorldPopupSharedData.h"
#include "game/UI/Controllers/MissionPopupController.h"
#include "game/UI/Controllers/MissionPurchase.h"
#include "game/UI/Controllers/UniversesConfig.h"
#include "game/UI/Views/ChestCollectView.h"
#include "game/UI/Views/ChestExplainView.h"
#include "game/UI/Views/ChestLockedView.h"
#include "game/UI/Views/MissionBuyPopupView.h"
#include "game/UI/Views/MissionEndView.h"
#include "game/UI/Views/MissionPopupView.h"
#include "game/UI/Views/MissionVictoryPopupView.h"
#include "game/UI/Views/MissionWait.h"
#include "game/UI/Views/StartLevelView.h"
#include "game/UI/Views/StartMissionPopupView.h"
#include "game/UI/Views/UniverseView.h"
#include "support/FrenchScreen.h"
#include "support/RecordingRouter.h"
#include "support/RecordingServices.h"
#include "support/SavedState.h"
#include "support/StateServices.h"

namespace Vexo {
namespace {

// Only builds the path, starting from VEXO_SOURCE_DIR so that the pictures land in the source
// tree's build folder. The file is written later by SavePng, whose result the tests assert.
std::filesystem::path ScreenFile(const std::string& name) {
    return std::filesystem::path(VEXO_SOURCE_DIR) / "build" / "screens" / "map-popups" / name;
}

// The map's popups over the game's own templates, French texts and art.
class MapPopupViewTest : public ::testing::Test, protected Testing::FrenchScreen {
protected:
    // Runs before any derived fixture's constructor and before the test body, so the state
    // provider is already registered when Modify() or a view needs it.
    MapPopupViewTest() { services.RegisterStateProvider(); }

    std::shared_ptr<GameState> State() { return Testing::LoadedState(harness.Time()); }
    void Modify(std::function<void(GameState&)> change) {
        // A fatal assertion leaves only the function it stands in, which must return void. When a
        // change fails, the test is marked failed but its body continues after the call to
        // Modify().
        ASSERT_TRUE(Testing::ModifyState(harness.Time(), std::move(change)));
    }
};

// A mission as the current level, with the game's rules (a day between steps).
class MissionViewTest : public MapPopupViewTest {
protected:
    // The id set here has to stay equal to the one Mission() saves, because the current level
    // comes from SharedData while its progress comes from the saved state. With different ids the
    // mission would look never played.
    MissionViewTest() {
        Services::Register<IGameplayConfigProvider>(std::make_shared<GameplayConfigProvider>());
        auto level = std::make_shared<Level>();
        level->Id = "level_15";
        level->Type = "Mission";
        SharedData::Get<LevelSharedData>()->CurrentLevel = level;
    }
    // The mission with `won` steps won, the last one played `ago` before now.
    void Mission(int won, Engine::TimeSpan ago) {
        // The time is read once, outside the change, and captured by value, so the saved moment
        // does not depend on when the change is applied.
        const auto now = Engine::Time::Clock().UtcNow();
        Modify([won, ago, now](GameState& state) {
            // Starting from an empty list leaves the mission as the one completed entry, so
            // Mission() can be called again in a test without leaving two entries with the same
            // id.
            state.CompletedLevels.clear();
            auto entry = std::make_shared<GameLevel>();
            entry->Id = "level_15";
            entry->SetMissionStep(won);
            // Saved in whole seconds: rounded up, so that at least `ago` is left of the wait.
            const std::int64_t second = Engine::TimeSpan::TicksPerSecond;
            const std::int64_t ticks = now.Ticks - ago.Ticks;
            // Integer division drops the remainder, and adding second - 1 first turns that into
            // rounding up. If a second had 10 ticks, 25 would give (25 + 9) / 10 * 10 = 30, while
            // an exact 20 would give 29 / 10 * 10 = 20. The saved time is therefore less than one
            // second later than asked, never earlier.
            entry->LastTimePlayed = Engine::DateTime{(ticks + second - 1) / second * second};
            state.CompletedLevels.push_back(entry);
        });
    }
    // Keeps the steps' order and drops everything but their state, so a whole row can be compared
    // with one expected list and a failure shows all of it.
    static std::vector<MissionStepsView::StepState> States(const MissionStepsView& view) {
        std::vector<MissionStepsView::StepState> states;
        for (const auto& step : view.steps) states.push_back(step.State);
        return states;
    }
};

TEST_F(MapPopupViewTest, TheLevelStartPopupShowsTheLevelItsStarsAndTheStocks) {
    auto level = std::make_shared<Level>();
    level->Id = "level_7";
    level->Type = "Step1";
    SharedData::Get<LevelSharedData>()->CurrentLevel = level;
    // This state is local and never saved: the view gets it as an argument, so the saved state
    // plays no part in the numbers checked below.
    GameState state;
    auto played = Testing::MakeLevel("level_7", 80);
    played->BestScore = 1250;
    state.CompletedLevels.push_back(played);
    // Three different stocks tell the fields apart: 0 takes the special label, while 3 and 12 have
    // to appear as plain numbers under their own button.
    state.Bombs = 0;
    state.Letters = 3;
    state.Definitions = 12;

    auto view = harness.Spawn<StartLevelView>();
    ASSERT_TRUE(view);
    view->UpdateView(state, {});
    // One source feeds the three waits, so a single Cancel() ends whichever are still pending
    // after the tap.
    CancellationSource waits;
    // The waits start before the tap. They are kept in separate variables because the test follows
    // three different ends: still pending, completed by a tap, and cancelled.
    auto bomb = view->OnBombAsync(state.Bombs, waits.Token());
    auto letter = view->OnLetterAsync(state.Letters, waits.Token());
    auto definition = view->OnDefinitionAsync(state.Definitions, waits.Token());
    harness.Frames(20);
    ASSERT_TRUE(harness.SavePng(ScreenFile("start-level.png")));

    EXPECT_EQ(view->levelNum->GetText(), "Niveau 7");
    // Searching for the number accepts whatever label the text puts around the score.
    EXPECT_NE(view->textBestScore->GetText().find("1250"), std::string::npos);
    EXPECT_EQ(view->textBombs->GetText(), "+") << "an empty stock offers the shop";
    EXPECT_EQ(view->textLetters->GetText(), "3");
    EXPECT_EQ(view->textDefinitions->GetText(), "12");
    // Counts the lit stars without checking which ones they are. The expected count comes from the
    // level itself, so the test holds whatever the score is worth in stars.
    int lit = 0;
    for (const auto& star : view->stars) lit += star->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(lit, played->Stars());
    EXPECT_TRUE(harness.Tap("StartLevelView/Window/Letters"));
    harness.Frames(2);
    // Only the tapped button's task may finish. The bomb wait, started with the same token, must
    // still be pending here, which shows that a tap does not end its neighbours.
    EXPECT_TRUE(letter.IsCompletedSuccessfully());
    EXPECT_FALSE(bomb.IsCompleted());
    waits.Cancel();
    // The cancelled task is looked at after one more frame, which gives it the chance to resume
    // and take its final state.
    harness.Frames(1);
    EXPECT_TRUE(definition.IsCanceled());
}

TEST_F(MapPopupViewTest, ALevelNeverPlayedShowsNoStarNoBestScoreAndOffersItsFirstPlay) {
    auto level = std::make_shared<Level>();
    level->Id = "level_7";
    level->Type = "Step1";
    SharedData::Get<LevelSharedData>()->CurrentLevel = level;
    // No completed entry is added, and that absence is what makes the level count as never played.
    GameState state;

    auto view = harness.Spawn<StartLevelView>();
    ASSERT_TRUE(view);
    view->UpdateView(state, {});
    CancellationSource waits;
    auto play = view->OnPlay(waits.Token());
    harness.Frames(5);

    for (const auto& star : view->stars) EXPECT_FALSE(star->ActiveSelf());
    const std::string best = view->textBestScore->GetText();
    // Calling back() on an empty string is undefined, so the test has to stop here if the text is
    // missing. The last character alone is compared, which allows a label before the zero.
    ASSERT_FALSE(best.empty());
    EXPECT_EQ(best.back(), '0') << best;
    EXPECT_TRUE(view->playFirstTime->Owner().ActiveSelf());
    EXPECT_FALSE(view->replay->Owner().ActiveSelf());
    // Nothing was tapped, so the play task is still pending. Cancelling it ends the wait before
    // the test and its view go away.
    waits.Cancel();
    harness.Frames(1);
    EXPECT_TRUE(play.IsCanceled());
}

TEST_F(MapPopupViewTest, AnOpenedChestShowsOnlyTheRewardsItGives) {
    auto view = harness.Spawn<ChestCollectView>();
    ASSERT_TRUE(view);
    // Two of the four rewards are set and the others keep the defaults of Chest. The amounts
    // differ, 2 and 1, so swapped rows would be noticed.
    Chest chest;
    chest.LettersReward = 2;
    chest.BombsReward = 1;
    view->SetChestBonuses(chest);
    harness.Frames(20);
    ASSERT_TRUE(harness.SavePng(ScreenFile("chest-collect.png")));
    EXPECT_FALSE(view->questionsBonus.sceneObject->ActiveSelf());
    EXPECT_FALSE(view->definitionsBonus.sceneObject->ActiveSelf());
    EXPECT_TRUE(view->lettersBonus.sceneObject->ActiveSelf());
    EXPECT_TRUE(view->bombsBonus.sceneObject->ActiveSelf());
    EXPECT_EQ(view->lettersBonus.textAmount->GetText(), "2");
    EXPECT_EQ(view->bombsBonus.textAmount->GetText(), "1");
    // The wait has to exist before the tap that is meant to complete it. The returned task is
    // kept, as its final state is the only sign that the button was heard.
    auto back = view->BackAsync({});
    EXPECT_TRUE(harness.Tap("ChestCollectView/Window/Back"));
    harness.Frames(2);
    EXPECT_TRUE(back.IsCompletedSuccessfully());
}

TEST_F(MapPopupViewTest, TheChestExplanationAndTheLockedChestWaitForTheirBackButton) {
    auto explain = harness.Spawn<ChestExplainView>();
    ASSERT_TRUE(explain);
    harness.Frames(20);
    ASSERT_TRUE(harness.SavePng(ScreenFile("chest-explain.png")));
    auto back = explain->BackAsync({});
    EXPECT_TRUE(harness.Tap("ChestExplainView/Window/Back"));
    harness.Frames(2);
    EXPECT_TRUE(back.IsCompletedSuccessfully());
    // The first popup is disposed and given frames to leave before the second is spawned, so the
    // next picture and tap concern the locked chest alone.
    explain->Dispose();
    harness.Frames(20);

    auto locked = harness.Spawn<ChestLockedView>();
    ASSERT_TRUE(locked);
    harness.Frames(20);
    ASSERT_TRUE(harness.SavePng(ScreenFile("chest-locked.png")));
    auto closed = locked->BackAsync({});
    EXPECT_TRUE(harness.Tap("ChestLockedView/Window/Back"));
    harness.Frames(2);
    EXPECT_TRUE(closed.IsCompletedSuccessfully());
}

using StepState = MissionStepsView::StepState;

TEST_F(MissionViewTest, TheStepsFollowTheStepsWonAndTheWaitHidesPlayBehindItsCountdown) {
    auto view = harness.Spawn<MissionPopupView>();
    ASSERT_TRUE(view);
    // These three checks come before UpdateView(), so they describe the view as it is right after
    // spawning: main panel open, start panel and friend button hidden.
    EXPECT_TRUE(view->mainSubMenu->ActiveSelf());
    EXPECT_FALSE(view->startSubMenu->ActiveSelf());
    EXPECT_FALSE(view->askFriend->Owner().ActiveSelf());

    // Never played: no entry, no wait.
    auto refresh = view->UpdateView();
    ASSERT_TRUE(harness.Time().RunUntilDone(refresh, 30));
    EXPECT_EQ(States(*view),
              (std::vector<StepState>{StepState::Unlocked, StepState::Locked, StepState::Locked}));
    EXPECT_TRUE(view->playObj->ActiveSelf());
    EXPECT_TRUE(view->play[0]->Interactable());
    EXPECT_FALSE(view->timerObj->ActiveSelf());
    EXPECT_FALSE(view->watchVideoAd->Owner().ActiveSelf()) << "no ad scenario for missions";
    EXPECT_EQ(view->levelNum->GetText(), "Niveau 15");

    // Two steps won, 3 h 5 min 9 s of the day's wait left.
    const auto left = Engine::TimeSpan::FromSeconds(3 * 3600 + 5 * 60 + 9);
    // Last played 24:00:00 - 03:05:09 = 20:54:51 ago, so a wait of one day has 03:05:09 left. The
    // rounding in Mission() can add only part of a second, which the countdown text does not show.
    Mission(2, Engine::TimeSpan::FromHours(24) - left);
    auto waiting = view->UpdateView();
    ASSERT_TRUE(harness.Time().RunUntilDone(waiting, 30));
    // The third step already reads Unlocked while the wait runs. The wait shows in the timer and
    // the play button, not in the steps.
    EXPECT_EQ(States(*view),
              (std::vector<StepState>{StepState::Completed, StepState::Completed, StepState::Unlocked}));
    EXPECT_EQ(view->timerText->GetText(), "03:05:09");
    EXPECT_FALSE(view->playObj->ActiveSelf());
    EXPECT_FALSE(view->play[0]->Interactable());
    EXPECT_TRUE(view->timerObj->ActiveSelf());
    CancellationSource panels;
    // One switcher task handles both the tap to the start panel here and the tap back further
    // down, so it must stay alive until the panels have been checked in both directions.
    auto switcher = view->LaunchPanelSwitcher(panels.Token());
    ASSERT_TRUE(harness.Tap("MissionPopupView/Window/Main/ToStart"));
    harness.Frames(20);
    ASSERT_TRUE(harness.SavePng(ScreenFile("mission-waiting.png")));
    EXPECT_TRUE(view->startSubMenu->ActiveSelf());
    EXPECT_TRUE(view->back->Owner().ActiveSelf());
    EXPECT_FALSE(view->close->Owner().ActiveSelf());

    // The wait runs out while the popup is open: it switches to play by itself.
    harness.Time().Clock().SetUtcNow(Engine::Time::Clock().UtcNow() + left +
                                     Engine::TimeSpan::FromSeconds(1));
    // The clock was moved one second past `left` because the saved time may have been rounded up
    // by nearly a second. UpdateView() is not called again: the countdown of the earlier call has
    // to notice the end within these frames.
    harness.Frames(5);
    EXPECT_TRUE(view->playObj->ActiveSelf());
    EXPECT_TRUE(view->play[0]->Interactable());
    harness.Frames(20);
    ASSERT_TRUE(harness.SavePng(ScreenFile("mission-play.png")));
    ASSERT_TRUE(harness.Tap("MissionPopupView/Window/Back"));
    harness.Frames(5);
    EXPECT_TRUE(view->mainSubMenu->ActiveSelf());
    EXPECT_TRUE(view->close->Owner().ActiveSelf());
    panels.Cancel();
    harness.Frames(1);
    // IsCompleted() covers any ending, so the test asks only that the switcher stops after the
    // cancel, not whether it ends as cancelled or as successful.
    EXPECT_TRUE(switcher.IsCompleted());
}

TEST_F(MissionViewTest, AVideoWatchedToTheEndEndsTheWaitAndOneNotWatchedLeavesIt) {
    Mission(1, Engine::TimeSpan::FromHours(2));
    auto ads = std::make_shared<Testing::ScriptedAds>();
    Services::Register<IAdsSystem>(ads);
    // The answers are queued in the order the two calls below use them: the first video is not
    // watched to its end, the second is.
    ads->videos.Queue(false);
    ads->videos.Queue(true);
    // Taken from the saved state before either video. `auto` makes this a copy, so a later change
    // of the state cannot alter the value compared against.
    const auto before = State()->GetLevel("level_15")->LastTimePlayed;
    auto missed = MissionPopupController::WatchVideoAsync({});
    ASSERT_TRUE(harness.Time().RunUntilDone(missed, 30));
    EXPECT_FALSE(missed.Result());
    EXPECT_EQ(State()->GetLevel("level_15")->LastTimePlayed, before);
    auto watched = MissionPopupController::WatchVideoAsync({});
    ASSERT_TRUE(harness.Time().RunUntilDone(watched, 30));
    EXPECT_TRUE(watched.Result());
    // A watched video ends the wait by saving the smallest date as the last time played. Any wait
    // counted from there is long over, and no separate flag is needed.
    EXPECT_EQ(State()->GetLevel("level_15")->LastTimePlayed.Value(), Engine::DateTime::MinValue());
    EXPECT_EQ(ads->videoScenarios.back(), AdScenarioType::scenarioMission);
    // Reads the wait afresh, so this covers the saved result and not just what the controller
    // returned. The remaining time is exactly 0 ticks, not a large negative span, although the
    // date lies far in the past.
    auto read = MissionWait::ForCurrentMission();
    ASSERT_TRUE(harness.Time().RunUntilDone(read, 30));
    EXPECT_EQ(read.Result().Remaining().Ticks, 0);
}

TEST_F(MissionViewTest, TheMissionEndShowsContinueBelowOneSecondLeft) {
    auto view = harness.Spawn<MissionEndView>();
    ASSERT_TRUE(view);
    // 20 of the 24 hours have passed, which leaves the 04:00:00 expected below. The mission is
    // saved after spawning but before UpdateView(), the call that reads it.
    Mission(1, Engine::TimeSpan::FromHours(20));
    // The task is held but not run to its end: the checks look at the view while the wait is still
    // going on.
    auto restart = view->UpdateView();
    harness.Frames(2);
    EXPECT_TRUE(view->timerObject->ActiveSelf());
    EXPECT_FALSE(view->continueButton->Owner().ActiveSelf());
    EXPECT_EQ(view->timerText->GetText(), "04:00:00");
    EXPECT_TRUE(view->loader->ActiveSelf()) << "the store is not ready";
    harness.Frames(20);
    ASSERT_TRUE(harness.SavePng(ScreenFile("mission-end.png")));
    struct Case {
        double left;
        bool timer;
        const char* text;
    };
    // The order of the cases matters. 1.0 is the lowest value that keeps the timer and writes
    // 00:00:01. 0.4 hides the timer and leaves that text untouched, so the expected text comes
    // from the case before it. 3.5 brings the timer back and drops the half second, giving
    // 00:00:03.
    const Case cases[] = {{1.0, true, "00:00:01"}, {0.4, false, "00:00:01"}, {3.5, true, "00:00:03"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        view->ShowRemaining(c.left);
        EXPECT_EQ(view->timerObject->ActiveSelf(), c.timer);
        EXPECT_EQ(view->continueButton->Owner().ActiveSelf(), !c.timer);
        EXPECT_EQ(view->timerText->GetText(), c.text) << "no countdown update below a second";
    }
}

TEST_F(MissionViewTest, ThePurchaseViewsPriceLineLosesItsPlaceholderWithoutStoreTexts) {
    auto view = harness.Spawn<MissionBuyPopupView>();
    ASSERT_TRUE(view);
    ASSERT_TRUE(view->item);
    EXPECT_FALSE(view->buy->Owner().ActiveSelf()) << "the loader until the store answers";
    view->DisplayItem(true);
    // Checks only that the placeholder is gone. The rest of the line depends on the French texts
    // and is left open.
    EXPECT_EQ(view->priceText->GetText().find("_VAL_"), std::string::npos);
    EXPECT_TRUE(view->buy->Owner().ActiveSelf());
    EXPECT_FALSE(view->loader->ActiveSelf());
    harness.Frames(20);
    ASSERT_TRUE(harness.SavePng(ScreenFile("mission-buy.png")));
    // The purchase popup leaves the scene before the victory popup is spawned, so the second
    // picture shows one window.
    view->Dispose();
    harness.Frames(20);
    auto victory = harness.Spawn<MissionVictoryPopupView>();
    ASSERT_TRUE(victory);
    auto closed = victory->OnCloseAsync({});
    harness.Frames(20);
    ASSERT_TRUE(harness.SavePng(ScreenFile("mission-victory.png")));
    ASSERT_TRUE(harness.Tap("MissionVictoryPopupView/Window/Ok"));
    harness.Frames(2);
    EXPECT_TRUE(closed.IsCompletedSuccessfully());
}

TEST_F(MissionViewTest, ABoughtMissionRoutesToUniverseSelectionAfterTheUniversesLastLevel) {
    auto router = std::make_shared<Testing::RecordingRouter>();
    Services::Register<IRouter>(router);
    services.appConfig->Worlds = {Testing::MakeWorld("A1", {"level_14", "level_15"}),
                                  Testing::MakeWorld("B1", {"level_16", "level_17"})};
    // The list of worlds was replaced directly, so the cache is cleared before GetUniverses() is
    // asked. Otherwise universes built from an earlier list could be handed out.
    services.appConfig->ClearCache();
    // A plain reference into the shared object. It stays valid through the loop because
    // SharedData, not this test, holds the object.
    auto& shared = *SharedData::Get<LevelSharedData>();
    shared.CurrentUniverse = services.appConfig->GetUniverses().front();
    struct Case {
        const char* level;
        const char* route;
    };
    // Both worlds belong to one universe. level_15 ends the first world but not the universe, so
    // the player goes back to the map. level_17 ends the universe, so its selection screen
    // follows.
    const Case cases[] = {{"level_15", "WorldMapController"}, {"level_17", "UniverseSelectController"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        shared.CurrentLevel = shared.CurrentUniverse->GetLevel(c.level);
        ASSERT_TRUE(shared.CurrentLevel);
        // The shared data outlives each pass. Without this reset, the flags set for level_15 would
        // still be there for level_17 and its checks could pass without the call doing anything.
        shared.JustFinishedLevel = nullptr;
        shared.NeedToAutoFocusCameraOnPlayerPortrait = false;
        SharedData::Get<WorldPopupSharedData>()->Reset();
        MissionPurchase::RouteAfterPurchase();
        EXPECT_EQ(router->routes.back(), c.route);
        EXPECT_TRUE(SharedData::Get<WorldPopupSharedData>()->ShowMissionVictory);
        const bool last = std::string(c.route) == "UniverseSelectController";
        // The two results exclude each other: after the universe's last level the camera flag is
        // set and no level is marked as just finished, and after any other level it is the
        // reverse.
        EXPECT_EQ(shared.NeedToAutoFocusCameraOnPlayerPortrait, last);
        EXPECT_EQ(shared.JustFinishedLevel == shared.CurrentLevel, !last)
            << "the portrait walks from the mission";
    }
}

// Five shown universes over four looks: the fifth takes the first again.
class UniverseViewTest : public MapPopupViewTest {
protected:
    // The six worlds form five universes because A1 and I1 share the first. By index, levels 1 to
    // 3 lie in universe 0, 4 and 5 in 1, 6 in 2, 7 in 3, and 8 and 9 in 4. The expected indexes in
    // the tests rest on this layout.
    UniverseViewTest() {
        services.appConfig->Worlds = {Testing::MakeWorld("A1", {"level_1", "level_2"}),
                                      Testing::MakeWorld("I1", {"level_3"}),
                                      Testing::MakeWorld("A2", {"level_4", "level_5"}),
                                      Testing::MakeWorld("A3", {"level_6"}),
                                      Testing::MakeWorld("A4", {"level_7"}),
                                      Testing::MakeWorld("A5", {"level_8", "level_9"})};
        services.appConfig->ClearCache();
        looks = std::make_shared<UniversesConfig>();
        for (const char* name : {"Le Rivage", "La Forêt", "Le Volcan", "La Banquise"}) {
            UniversesConfig::BaseData data;
            data.universeName = name;
            data.universeNameColor = {43, 27, 94, 255};
            data.ribbonColorMain = {255, 210, 63, 255};
            data.ribbonColorFold = {43, 27, 94, 255};
            data.ribbonColorEnds = {255, 111, 89, 255};
            looks->universeDatas.push_back(data);
        }
    }
    // Spawns a new view at each call and runs its first show, giving back an empty reference when
    // spawning fails, so callers assert the result first. The looks are set before
    // ShowCurrentUniverse(), which needs them for the name and colours. The caller disposes the
    // view if it wants another one.
    Engine::Ref<UniverseView> Show() {
        auto view = harness.Spawn<UniverseView>();
        if (!view) return view;
        view->universes = looks;
        auto show = view->ShowCurrentUniverse({});
        harness.Time().RunUntilDone(show, 60);
        return view;
    }
    std::shared_ptr<UniversesConfig> looks;
};

TEST_F(UniverseViewTest, OpensOnTheFurthestLevelsUniverseOrTheNextWorldsAfterAWorldsLastLevel) {
    struct Case {
        const char* what;
        std::vector<std::string> played;
        int universe;
    };
    // The furthest level decides, not the number played: level_1 and level_4 lead to index 1.
    // level_5 closes world A2, so the view opens on A3 at index 2. level_9 closes the last world,
    // and with nothing after it the index stays at 4.
    const Case cases[] = {
        {"nothing played", {}, 0},
        {"inside a world", {"level_1", "level_4"}, 1},
        {"the last level of a world: the next world's universe", {"level_4", "level_5"}, 2},
        {"the last level of all: the last universe", {"level_1", "level_9"}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Modify([&c](GameState& state) {
            state.CompletedLevels.clear();
            for (const auto& id : c.played) state.CompletedLevels.push_back(Testing::MakeLevel(id, 80));
        });
        auto view = Show();
        ASSERT_TRUE(view);
        EXPECT_EQ(view->UniverseIndex(), c.universe);
        // Each case spawns its own view, so the old one is taken down before the next state is
        // saved and shown.
        view->Dispose();
        harness.Frames(5);
    }
}

// The show slides the number and the ribbon to where the template rests them; the screen
// wants both whole, centred, in its upper half, the number above the ribbon.
TEST_F(UniverseViewTest, TheNumberAndTheRibbonRestCentredInTheUpperHalfAfterEachShow) {
    auto view = Show();
    ASSERT_TRUE(view);
    const auto width = static_cast<float>(harness.Renderer().Width());
    const auto height = static_cast<float>(harness.Renderer().Height());
    auto expectPlaced = [&](const char* when) {
        SCOPED_TRACE(when);
        // The layout is brought up to date before any rectangle is read, so that the positions are
        // those of the current frame.
        Engine::SceneManager::Main().Layout();
        const Engine::Rect number = view->universeNumberText->Owner().GetRectTransform()->WorldRect();
        const Engine::Rect ribbon = view->ribbonMain->Owner().GetRectTransform()->WorldRect();
        for (const Engine::Rect& r : {number, ribbon}) {
            // The tolerance is a fortieth of the width, so a screen 800 wide allows the centre to
            // be 20 off. The bounds below have no tolerance.
            EXPECT_NEAR(r.Center().x, width / 2, width / 40);
            EXPECT_GE(r.Min().x, 0.0f);
            EXPECT_LE(r.Max().x, width);
            EXPECT_GE(r.Min().y, height / 2) << "in the upper half (y up)";
            EXPECT_LE(r.Max().y, height);
        }
        EXPECT_GT(number.Min().y, ribbon.Max().y) << "the number above the ribbon";
        // Every faded group must be fully opaque again, which also shows that the transition had
        // ended when the rectangles were read.
        for (const auto& group : view->alphaGroups) EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    };
    expectPlaced("after the first show");
    CancellationSource browsing;
    auto pick = view->SelectUniverseAsync(browsing.Token());
    ASSERT_TRUE(harness.Tap("UniverseView/Next"));
    // Time for the whole transition. A shorter advance would measure the number and the ribbon
    // while they are still sliding.
    harness.Advance(1.5);
    ASSERT_EQ(view->UniverseIndex(), 1);
    expectPlaced("after browsing to the next universe");
    browsing.Cancel();
    harness.Frames(1);
    EXPECT_TRUE(pick.IsCanceled());
}

TEST_F(UniverseViewTest, TheArrowsWrapAndOnlyUnlockedPartsCanBePicked) {
    // level_1 is the first of two levels in A1, so the first part is reached while I1, the second
    // part, is not.
    Modify([](GameState& state) { state.CompletedLevels = {Testing::MakeLevel("level_1", 80)}; });
    // The capture has to exist before Show(), because the line looked for is logged when the view
    // starts.
    Engine::LogCapture log;
    auto view = Show();
    ASSERT_TRUE(view);
    ASSERT_EQ(view->UniverseIndex(), 0);
    harness.Frames(2);
    EXPECT_TRUE(log.Contains("ADS GO !! : ")) << "its start runs the early ad code";
    harness.Frames(30);
    ASSERT_TRUE(harness.SavePng(ScreenFile("universe.png")));
    EXPECT_EQ(view->universeNameText->GetText(), "Le Rivage");
    EXPECT_EQ(view->universeNumberText->GetText(), "1");
    EXPECT_TRUE(view->universePartButtons[0]->Owner().ActiveSelf());
    EXPECT_TRUE(view->universePartButtons[1]->Owner().ActiveSelf());
    EXPECT_FALSE(view->universePartButtons[2]->Owner().ActiveSelf()) << "two parts only";
    EXPECT_TRUE(view->universePartButtons[0]->Interactable());
    EXPECT_FALSE(view->universePartButtons[1]->Interactable()) << "its first world is not reached";
    EXPECT_EQ(view->startLetterTexts[1]->GetText(), "I");
    EXPECT_EQ(view->finishLetterTexts[1]->GetText(), "O");

    // This single pick stays open through both arrows and the tap on the locked part, so it shows
    // that none of them counts as a choice.
    auto pick = view->SelectUniverseAsync({});
    ASSERT_TRUE(harness.Tap("UniverseView/Previous"));
    harness.Advance(1.5);
    EXPECT_EQ(view->UniverseIndex(), 4) << "before the first, the last";
    // With four looks, index 4 comes back to the first one, 4 % 4 = 0, and the name gains a 2 to
    // tell it from universe 0. The number shown is the index plus one.
    EXPECT_EQ(view->universeNameText->GetText(), "Le Rivage 2");
    EXPECT_EQ(view->universeNumberText->GetText(), "5");
    ASSERT_TRUE(harness.Tap("UniverseView/Next"));
    harness.Advance(1.5);
    EXPECT_EQ(view->UniverseIndex(), 0) << "after the last, the first";
    // The result of this tap is not checked, since the button is not interactable. What matters is
    // that the pick is still pending afterwards.
    harness.Tap("UniverseView/Parts/Part2");
    harness.Frames(2);
    EXPECT_FALSE(pick.IsCompleted()) << "a locked part takes no pick";
    ASSERT_TRUE(harness.Tap("UniverseView/Parts/Part1"));
    harness.Frames(2);
    ASSERT_TRUE(pick.IsCompletedSuccessfully());
    // Both values count from zero: the view is back on universe 0, and Part1 is the first part.
    EXPECT_EQ(pick.Result(), std::make_pair(0, 0));
}

}  // namespace
}  // namespace Vexo
