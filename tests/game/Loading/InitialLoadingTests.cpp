#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/async/Scheduler.h"
#include "game/Framework/Services.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Loading/InitialLoadingController.h"
#include "game/UI/Modules/SettingsModule.h"
#include "game/UI/SafeArea/SafeAreaModule.h"
#include "support/PopupScreen.h"
#include "support/RecordingRouter.h"

namespace Vexo {
namespace {

// A start-up that reports what the test sets and ends when the test says.
struct ScriptedStartup {
    float progress = 0.0f;
    bool done = false;
};

Task<void> RunStartup(Progress bar, ScriptedStartup* script) {
    auto wait = Async::WaitUntil([bar, script] {
        bar(script->progress);
        return script->done;
    });
    co_await wait;
}

TEST(InitialLoadingTest, TheSafeAreaComesFirstAndTheOverlayOnceTheStartUpEndedWithTheBarFull) {
    Testing::PopupScreen screen;
    auto router = std::make_shared<Testing::RecordingRouter>();
    Services::Register<IRouter>(router);
    ScriptedStartup script;
    int backgroundsRemoved = 0;
    InitialLoadingController::SetWork(
        {[&backgroundsRemoved] { ++backgroundsRemoved; },
         [&script](Progress bar) { return RunStartup(std::move(bar), &script); }});
    CancellationSource screenToken;
    InitialLoadingController loading;
    auto run = loading.RunAsync(screenToken.Token());
    screen.harness.Frames(10);
    EXPECT_TRUE(SharedData::Get<SafeAreaModule>()->View()) << "measured before the logo";
    EXPECT_EQ(backgroundsRemoved, 1);

    script.progress = 0.6f;
    screen.harness.Frames(10);
    EXPECT_FALSE(SharedData::Get<SettingsModule>()->IsInitialized());
    script.progress = 1.0f;  // full, the start-up not ended yet
    screen.harness.Frames(10);
    EXPECT_FALSE(SharedData::Get<SettingsModule>()->IsInitialized()) << "the overlay waits for the start-up";
    EXPECT_TRUE(router->routes.empty());
    script.done = true;
    screen.harness.Frames(20);
    EXPECT_TRUE(SharedData::Get<SettingsModule>()->IsInitialized());
    EXPECT_TRUE(SharedData::Get<SettingsModule>()->View());
    EXPECT_EQ(router->routes, std::vector<std::string>{"MainMenuController"})
        << "routed once the overlay is up";
    EXPECT_FALSE(run.IsCompleted()) << "the loading screen stays until the router cancels it";

    screenToken.Cancel();
    screen.harness.Frames(10);
    EXPECT_TRUE(run.IsCanceled());
    InitialLoadingController::SetWork({});
}

}  // namespace
}  // namespace Vexo
