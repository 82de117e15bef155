/*
 * Drives InitialLoadingController through a scripted start-up and checks the bar, the views and
 * the route it leaves by. The fixture installs the script as the controller's work; a test changes
 * its fields, advances the harness clock, and the start-up picks the new values up at its next
 * poll. It covers the normal hand-over to the version check, a route away in the middle of
 * loading, a failed start-up with its retry, and a bar resting halfway. The recording router tells
 * where, if anywhere, the screen went.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/Scheduler.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/Framework/Services.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Loading/InitialLoadingController.h"
#include "game/Loading/LoadingView.h"
#include "game/UI/Modules/SettingsModule.h"
#include "game/UI/SafeArea/SafeAreaModule.h"
#include "support/PopupScreen.h"
#include "support/RecordingRouter.h"

namespace Vexo {
namespace {

// A start-up that reports what the test sets and ends, or fails, when the test says.
struct ScriptedStartup {
    float progress = 0.0f;
    bool done = false;
    // Looked at only after `done` is set, so a failing script needs both.
    bool fails = false;
};

// Each poll reports the progress first and then looks at `done`, so a value set together with
// `done` still reaches the bar before the start-up ends or throws. The script is held by pointer
// and has to outlive the task.
Task<void> RunStartup(Progress bar, ScriptedStartup* script) {
    auto wait = Async::WaitUntil([bar, script] {
        bar(script->progress);
        return script->done;
    });
    co_await wait;
    if (script->fails) throw std::runtime_error("the grids are missing");
}

class InitialLoadingTest : public ::testing::Test {
protected:
    InitialLoadingTest() {
        Services::Register<IRouter>(router);
        // Both callbacks capture `this`, which is why the destructor takes them out of the
        // controller's static slot again.
        InitialLoadingController::SetWork(
            {[this] { ++backgroundsRemoved; },
             [this](Progress bar) { return RunStartup(std::move(bar), &script); }});
    }
    ~InitialLoadingTest() override { InitialLoadingController::SetWork({}); }

    // Looks the bar up afresh on each call and gives null once the view is gone, so a test can
    // also ask whether the bar is still up.
    LoadingView* Bar() const {
        auto* object = screen.harness.Find("LoadingView");
        return object != nullptr ? object->GetComponent<LoadingView>() : nullptr;
    }

    Testing::PopupScreen screen;
    std::shared_ptr<Testing::RecordingRouter> router = std::make_shared<Testing::RecordingRouter>();
    ScriptedStartup script;
    int backgroundsRemoved = 0;
    Engine::LogCapture log;
};

TEST_F(InitialLoadingTest, LeavesForTheVersionCheckOnlyOnceTheStartUpEndedAndTheBarShowsAHundred) {
    CancellationSource screenToken;
    InitialLoadingController loading;
    auto run = loading.RunAsync(screenToken.Token());
    script.progress = 1.0f;  // everything reported before the bar shows
    screen.harness.Frames(3);
    EXPECT_TRUE(SharedData::Get<SafeAreaModule>()->View()) << "measured before the logo";
    EXPECT_NE(screen.harness.Find("LogoView"), nullptr);
    EXPECT_EQ(backgroundsRemoved, 1);
    ASSERT_NE(Bar(), nullptr);
    float barWhenLeft = -1.0f;
    LoadingView* bar = Bar();
    // The value has to be caught at the moment of disposal, as the bar can no longer be asked once
    // the screen has left.
    bar->OnDispose.Subscribe([bar, &barWhenLeft] { barWhenLeft = bar->Value(); });
    bool routedWithTheBarUp = false;
    // Runs inside the routing call itself, so it shows the order of events: the views must be gone
    // already when the route is made.
    router->onRoute = [this, &routedWithTheBarUp](const std::string&) {
        routedWithTheBarUp = Bar() != nullptr;
    };

    screen.harness.Advance(0.5);
    // Half a second at 0.6 makes 0.30; the accepted range of 0.33 to 0.39 lies above that because
    // the bar was already up before this advance. Although 1.0 has been reported, the bar moves at
    // its own speed.
    EXPECT_NEAR(Bar()->Value(), 0.36f, 0.03f) << "0.6 a second while loading";
    EXPECT_FALSE(SharedData::Get<SettingsModule>()->IsInitialized()) << "the overlay waits for the start-up";

    script.done = true;
    // About 0.64 of the bar is left, which takes roughly 0.2 seconds at a speed of 3. Two frames
    // are too few for that, so the route must still be waiting.
    screen.harness.Frames(2);
    EXPECT_TRUE(router->routes.empty()) << "the bar is not full yet";
    EXPECT_FLOAT_EQ(Bar()->Speed(), 3.0f) << "it catches up once the start-up has ended";
    ASSERT_TRUE(screen.harness.Time().RunUntil([&] { return !router->routes.empty(); }, 60));
    EXPECT_EQ(router->routes, std::vector<std::string>{"VersionCheckController"});
    EXPECT_FLOAT_EQ(barWhenLeft, 1.0f) << "the bar was full when the screen left";
    EXPECT_FALSE(routedWithTheBarUp) << "the views are put away before the route";
    EXPECT_TRUE(SharedData::Get<SettingsModule>()->IsInitialized())
        << "the overlay is built before the route";
    screen.harness.Frames(30);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(screen.harness.Find("LoadingView"), nullptr);
    EXPECT_EQ(screen.harness.Find("LogoView"), nullptr);
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, ""));
}

// Another route (the developer tool's screen) takes the screen's place: its views close at once,
// the start-up runs on to its end, and the loading screen routes nowhere over the new screen.
TEST_F(InitialLoadingTest, ARouteAwayClosesTheViewsAndTheStartUpRunsOnWithoutAHandOver) {
    CancellationSource screenToken;
    InitialLoadingController loading;
    auto run = loading.RunAsync(screenToken.Token());
    script.progress = 0.5f;
    screen.harness.Frames(10);
    ASSERT_NE(Bar(), nullptr);
    // The token affects the views and the later hand-over, but not the work: the run stays open
    // until the script sets `done`.
    screenToken.Cancel();
    screen.harness.Frames(30);
    EXPECT_EQ(screen.harness.Find("LoadingView"), nullptr);
    EXPECT_EQ(screen.harness.Find("LogoView"), nullptr);
    EXPECT_FALSE(run.IsCompleted()) << "the cancelled token does not end the wait for the start-up";
    script.progress = 1.0f;
    script.done = true;
    screen.harness.Frames(30);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_TRUE(router->routes.empty()) << "the route that won stays";
    // The overlay is built as part of the hand-over, so it stays unbuilt when that step is
    // skipped.
    EXPECT_FALSE(SharedData::Get<SettingsModule>()->IsInitialized());
}

TEST_F(InitialLoadingTest, AFailedStartUpOffersToTryAgainAndNeverSitsOnTheBar) {
    InitialLoadingController loading;
    auto run = loading.RunAsync({});
    script.progress = 0.4f;
    // The script throws at its next poll, with the bar at no more than 0.4, so the failure has to
    // show without the bar ever filling.
    script.fails = true;
    script.done = true;
    screen.harness.Advance(1.0);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "[InitialLoadingController] Start-up failed: the grids are missing"));
    auto* retry = screen.harness.Find("LoadingView/Retry");
    ASSERT_NE(retry, nullptr);
    EXPECT_TRUE(retry->ActiveInHierarchy());
    EXPECT_TRUE(screen.harness.Find("LoadingView/Message")->ActiveInHierarchy());
    // The player reads French words; the reason, in a developer's words, is the log's only.
    EXPECT_EQ(Bar()->message->GetText(), "Le chargement a échoué.\nVérifie ta connexion, puis réessaie.");
    EXPECT_EQ(Bar()->message->GetText().find("grids"), std::string::npos);
    EXPECT_TRUE(router->routes.empty()) << "no hand-over after a failure";

    const std::string png = std::string(VEXO_SOURCE_DIR) + "/build/screens/loading-failed.png";
    // Taken before the tap, because the retry closes the view along with its message and button.
    ASSERT_TRUE(screen.harness.SavePng(png));
    ASSERT_TRUE(screen.harness.Tap("LoadingView/Retry"));
    screen.harness.Frames(30);
    // Retry does not restart the work inside this run. It routes to a new loading screen, and the
    // present run ends normally.
    EXPECT_EQ(router->routes, std::vector<std::string>{"InitialLoadingController"}) << "a fresh run";
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(screen.harness.Find("LoadingView"), nullptr);
    EXPECT_EQ(screen.harness.Find("LogoView"), nullptr);
}

// The loading screen mid-bar, as the player sees it.
TEST_F(InitialLoadingTest, MidBarScreenshot) {
    InitialLoadingController loading;
    auto run = loading.RunAsync({});
    script.progress = 0.45f;
    // At 0.6 a second the bar needs 0.75 seconds to reach 0.45. After 2 seconds it must be resting
    // there, which shows that it does not creep past the reported progress.
    screen.harness.Advance(2.0);
    ASSERT_NE(Bar(), nullptr);
    EXPECT_NEAR(Bar()->Value(), 0.45f, 0.0001f);
    EXPECT_EQ(Bar()->text->GetText(), "45 %");
    const std::string png = std::string(VEXO_SOURCE_DIR) + "/build/screens/loading-mid-bar.png";
    ASSERT_TRUE(screen.harness.SavePng(png));
    script.done = true;  // without a last report of 1: the ended start-up fills the bar
    ASSERT_TRUE(screen.harness.Time().RunUntil([&] { return !router->routes.empty(); }, 120));
}

}  // namespace
}  // namespace Vexo
