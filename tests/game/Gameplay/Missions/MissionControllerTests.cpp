/*
 * Drives MissionController through visits to a mission level and checks what a visit leaves
 * behind: saved step, popup flags, camera focus, route, analytics event and backend sync. Mission
 * builds the universe and services around a ScriptedPlayer; its Visit resets the shared flags,
 * queues the letters and runs a new controller until it ends. The recording router cancels the
 * screen's token on a route, so a run has to finish normally although its own token is cancelled.
 * Three won visits complete a mission; a lost or abandoned one keeps the step.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "game/Analysis/DummyLocalLogService.h"
#include "game/Backend/Backend.h"
#include "game/Framework/Services.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Gameplay/Missions/MissionController.h"
#include "game/Models/GameLevel.h"
#include "game/Models/GameState.h"
#include "game/Models/Grid.h"
#include "game/Models/Level.h"
#include "game/Models/LevelSharedData.h"
#include "game/Models/Universe.h"
#include "game/Models/World.h"
#include "game/Models/WorldPopupSharedData.h"
#include "support/ContractServer.h"
#include "support/LevelFixtures.h"
#include "support/RealTimeFrames.h"
#include "support/RecordingRouter.h"
#include "support/ScriptedPlayer.h"

namespace Vexo {
namespace {

using Testing::LevelDriver;
using Testing::MakeLevel;
using Testing::PlayerAction;
using Testing::RecordingRouter;
using Testing::ScriptedPlayer;
using Testing::WordsGrid;

// The letters that reveal the whole of every grid below, and five that reveal nothing.
const std::vector<std::string> Winning = {"C", "H", "A", "T", "V"};
const std::vector<std::string> Blanks = {"V", "W", "X", "Y", "Z"};

// CHAT and TAC use only C, H, A and T, so the V in Winning reveals nothing and merely fills the
// fifth choice, and none of Blanks occurs in either word.
std::shared_ptr<Grid> MissionGrid() {
    return WordsGrid({"CHAT", "TAC"}, {"C", "H", "A", "T", "V", "W", "X", "Y", "Z"});
}

// Mission level 10 in a universe of two worlds; `last` puts it at the end of the second.
struct Mission {
    // `grids` defaults to the three a mission needs; a smaller number builds one that the
    // controller must refuse. With `last` false, level 10 closes world A1 but levels 11 and 12
    // still follow; with `last` true the order is 8, 9, 11, 10, so nothing comes after it.
    Mission(ScriptedPlayer& player, bool last, int grids = 3) : player(player) {
        std::vector<std::shared_ptr<Grid>> list;
        for (int i = 0; i < grids; ++i) list.push_back(MissionGrid());
        level = MakeLevel(10, "Mission", list);
        auto first = std::make_shared<World>();
        first->Id = "A1";
        first->Levels = {MakeLevel(8, "Step1", {}), last ? MakeLevel(9, "Step2", {}) : level};
        auto second = std::make_shared<World>();
        second->Id = "B1";
        second->Levels = {MakeLevel(11, "Step2", {}), last ? level : MakeLevel(12, "Step1", {})};
        Testing::PutInPlay(level);
        auto& shared = player.Level();
        shared.CurrentGrid = nullptr;
        shared.CurrentRuntimeGrid = nullptr;
        shared.CurrentUniverse = std::make_shared<Universe>(0, u'A', u'H', std::vector{first, second});
        Services::Register<IRouter>(router);
        Services::Register<ILocalLogService>(std::make_shared<DummyLocalLogService>());
        // The callback keeps `this`, so a Mission must stay at the address where it was built.
        // Cancelling inside the route means the token is already cancelled while RunAsync still
        // has to finish.
        router->onRoute = [this](const std::string&) { screen.Cancel(); };
    }

    // One visit as the router runs it, the player choosing these letters; true when it ended.
    bool Visit(const std::vector<std::string>& letters) {
        // A new source is needed for each visit because the previous route left the old one
        // cancelled, and a token taken from it would be cancelled from the start.
        screen = CancellationSource();
        player.Level().JustFinishedLevel = nullptr;
        player.Level().NeedToAutoFocusCameraOnPlayerPortrait = false;
        SharedData::Get<WorldPopupSharedData>()->Reset();
        router->routes.clear();
        for (const auto& letter : letters) player.TurnLetter(player.Now(), letter);
        controller = std::make_unique<MissionController>();
        const auto run = controller->RunAsync(screen.Token());
        // Both halves matter: the run must end within the limit of 200, and it must end normally,
        // since a cancelled or failed task is also finished.
        return player.Run(run, 200.0) && run.IsCompletedSuccessfully();
    }

    int SavedStep() const {
        const auto saved = player.State().GetLevel("level_10");
        return saved ? saved->MissionStep() : -1;
    }

    ScriptedPlayer& player;
    std::shared_ptr<Level> level;
    std::shared_ptr<RecordingRouter> router = std::make_shared<RecordingRouter>();
    CancellationSource screen;
    std::unique_ptr<MissionController> controller;
};

TEST(MissionControllerTest, ThreeWonVisitsCompleteTheMissionAndTheLastOfAUniverseLeadsToUniverseSelection) {
    for (const bool last : {false, true}) {
        SCOPED_TRACE(last ? "the universe's last level" : "a level inside the universe");
        ScriptedPlayer player;
        Engine::LogCapture log;
        Mission mission(player, last);
        const auto popups = SharedData::Get<WorldPopupSharedData>();

        // The log capture lives outside this loop and adds up, so the notification line is
        // expected once after visit 1 and twice after visit 2. Routes and popup flags are reset by
        // Visit.
        for (int visit = 1; visit <= 2; ++visit) {
            SCOPED_TRACE(visit);
            ASSERT_TRUE(mission.Visit(Winning));
            EXPECT_EQ(player.Level().MissionStep, visit);
            EXPECT_EQ(mission.SavedStep(), visit);
            EXPECT_EQ(mission.router->routes, std::vector<std::string>{"WorldMapController"});
            EXPECT_TRUE(popups->ShowMissionEnd);
            EXPECT_FALSE(popups->ShowMissionVictory);
            EXPECT_TRUE(player.Level().NeedToAutoFocusCameraOnPlayerPortrait);
            EXPECT_FALSE(player.Level().JustFinishedLevel);
            EXPECT_EQ(log.Count("[LocalNotifications] ScheduleMissionNotification() => disabled"),
                      static_cast<std::size_t>(visit));
            EXPECT_EQ(player.State().GetLevel("level_10")->BestPercent, 0);
        }

        ASSERT_TRUE(mission.Visit(Winning));
        EXPECT_EQ(player.Level().MissionStep, 3);
        const auto saved = player.State().GetLevel("level_10");
        EXPECT_EQ(saved->BestPercent, 100);
        EXPECT_TRUE(saved->BestVexo);
        EXPECT_EQ(saved->BestScore, 0);
        EXPECT_TRUE(popups->ShowMissionVictory);
        EXPECT_FALSE(popups->ShowMissionEnd);
        EXPECT_TRUE(log.Contains("Mission Victory!"));
        // The finished level and the camera flag exclude each other here: the map gets the level
        // when others follow, the flag is set when the universe is over. Visit reset both, so
        // these values come from the third run.
        if (last) {
            EXPECT_EQ(mission.router->routes, std::vector<std::string>{"UniverseSelectController"});
            EXPECT_FALSE(player.Level().JustFinishedLevel);
            EXPECT_TRUE(player.Level().NeedToAutoFocusCameraOnPlayerPortrait);
        } else {
            EXPECT_EQ(mission.router->routes, std::vector<std::string>{"WorldMapController"});
            EXPECT_EQ(player.Level().JustFinishedLevel, mission.level);
            EXPECT_FALSE(player.Level().NeedToAutoFocusCameraOnPlayerPortrait)
                << "the map walks the portrait to the mission instead";
        }
        EXPECT_EQ(player.Level().Score, 0);
        const std::string success = player.Localization().GetText("MISSION_SUCCESS");
        // The host's lines add up over the three visits, one success line for each. The search
        // below leaves the bracket open, so a Step2 victory text with more after it would count
        // too.
        EXPECT_EQ(std::count(player.hostLines.begin(), player.hostLines.end(), success), 3);
        EXPECT_EQ(
            player.Count("HostSpeechPopupView.SetText(" + player.Localization().GetText("STEP2_VICTORY")), 0);
    }
}

TEST(MissionControllerTest, ALostOrLeftVisitKeepsItsStepAndIsStillRecordedSavedAndSynced) {
    for (const bool leave : {false, true}) {
        SCOPED_TRACE(leave ? "left" : "lost");
        ScriptedPlayer player;
        Mission mission(player, false);
        Testing::UseStep2Timer(5.0f);
        ASSERT_TRUE(mission.Visit(Winning));
        ASSERT_EQ(mission.SavedStep(), 1);
        const auto firstPlayed = player.State().GetLevel("level_10")->LastTimePlayed;
        // Time has to pass between the visits, otherwise both could carry the same LastTimePlayed
        // and the later inequality check would fail.
        player.Advance(2.0);

        const int syncs = Backend::SyncProgressCalls();
        const int achievedBefore = static_cast<int>(player.Analytics().events.size());
        if (leave) {
            // Visit runs a mission to its end, so the abandoned case repeats the setup by hand and
            // keeps hold of the run. Clearing the routes lets the later empty check speak for this
            // visit alone.
            player.Level().JustFinishedLevel = nullptr;
            mission.screen = CancellationSource();
            mission.router->routes.clear();
            for (const auto& letter : Blanks) player.TurnLetter(player.Now(), letter);
            auto controller = std::make_unique<MissionController>();
            const auto run = controller->RunAsync(mission.screen.Token());
            LevelDriver play(player);
            // Cancelling only once the game waits for a swipe puts the departure in the middle of
            // play.
            ASSERT_TRUE(play.RunUntilWaiting(PlayerAction::Kind::Swipe));
            mission.screen.Cancel();
            ASSERT_TRUE(player.Run(run, 10.0));
            EXPECT_TRUE(run.IsCompletedSuccessfully());
            EXPECT_TRUE(mission.router->routes.empty()) << "leaving routes nothing more";
            EXPECT_FALSE(player.Level().DisposeGameViews);
            player.Frames(3);
            EXPECT_EQ(player.Spawner().Live("GridView"), 0);
        } else {
            ASSERT_TRUE(mission.Visit(Blanks));
            EXPECT_EQ(mission.router->routes, std::vector<std::string>{"WorldMapController"});
            EXPECT_FALSE(SharedData::Get<WorldPopupSharedData>()->ShowMissionEnd);
            EXPECT_NE(std::find(player.hostLines.begin(), player.hostLines.end(),
                                player.Localization().GetText("MISSION_FAIL")),
                      player.hostLines.end());
        }
        EXPECT_EQ(player.Level().MissionStep, 1);
        EXPECT_EQ(mission.SavedStep(), 1);
        EXPECT_EQ(player.Level().Score, 0);
        EXPECT_TRUE(player.Level().NeedToAutoFocusCameraOnPlayerPortrait);
        EXPECT_NE(player.State().GetLevel("level_10")->LastTimePlayed, firstPlayed)
            << "the visit is recorded";
        EXPECT_EQ(Backend::SyncProgressCalls(), syncs + 1);
        ASSERT_GT(static_cast<int>(player.Analytics().events.size()), achievedBefore);
        // Reads the newest event, whose last parameter must be ev_score. Its value is the step, 1,
        // although Score itself is 0.
        const auto& achieved = player.Analytics().events.back();
        EXPECT_EQ(achieved.name, "ev_level_achieved");
        ASSERT_TRUE(achieved.parameters);
        EXPECT_EQ(achieved.parameters->back(), (std::pair<std::string, std::string>{"ev_score", "1"}))
            << "a mission reports its step";
    }
}

TEST(MissionControllerTest, AMissionShortOfItsGridsGoesBackToTheMapCleared) {
    struct Case {
        const char* name;
        int grids;
        int savedStep;
    };
    // With two grids and step 0 the grid to play does exist, yet the mission is refused; with
    // saved step 2 the index would fall past grids 0 and 1.
    const Case cases[] = {{"no grid", 0, 0}, {"two grids", 2, 0}, {"a saved step past the grids", 2, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPlayer player;
        Engine::LogCapture log;
        Mission mission(player, false, c.grids);
        // Only the third case has a record beforehand, so afterwards the first two must still read
        // -1, meaning no record, and the third must still read 2.
        if (c.savedStep > 0) player.State().CompleteMission("level_10", c.savedStep);
        ASSERT_TRUE(mission.Visit(Winning));
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                                 "[MissionController] Level type 'Mission' is not supported"));
        EXPECT_EQ(mission.router->routes, std::vector<std::string>{"WorldMapController"});
        EXPECT_FALSE(player.Level().CurrentLevel);
        EXPECT_EQ(player.Count("spawn"), 0);
        EXPECT_EQ(mission.SavedStep(), c.savedStep > 0 ? c.savedStep : -1) << "nothing is recorded";
    }
}

TEST(MissionControllerTest, TheVisitsProgressReachesTheBackendThoughTheRouteCancelsTheScreen) {
    Testing::ContractServer server;
    ScriptedPlayer player;
    Mission mission(player, false);
    ASSERT_TRUE(mission.Visit(Winning));
    EXPECT_EQ(mission.router->routes, std::vector<std::string>{"WorldMapController"});
    EXPECT_TRUE(mission.screen.Token().IsCancellationRequested()) << "the route cancelled the screen's token";
    // Visit returned with the token cancelled, so the upload must not depend on it; frames keep
    // running until the server has counted the request.
    EXPECT_TRUE(Testing::RunFramesUntil(
        player.Time(), [&] { return server->CountOf("POST", "/api/profile/sync-progress") >= 1; }));
}

}  // namespace
}  // namespace Vexo
