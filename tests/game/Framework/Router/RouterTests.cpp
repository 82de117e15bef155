/*
 * Checks how the router changes screens, runs controllers beside them and recovers when one of
 * them fails. The router makes its controllers itself, so the test screens are set up through
 * static fields and report into two shared lists, one of steps and one of cancellation tokens. A
 * route does its bookkeeping before it returns to the caller, while the screen starts only as
 * virtual time is run. The fixture replaces the platform hooks, so the asset release and the
 * preference flush show up among the steps.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/Scheduler.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/Analysis/DummyLocalLogService.h"
#include "game/Framework/Router/SimpleRouter.h"
#include "game/Framework/Services.h"
#include "game/Framework/Shortcuts/Router.h"
#include "game/Loading/InitialLoadingController.h"
#include "game/Startup.h"
#include "support/TempFolder.h"
#include "support/VirtualTime.h"

namespace Vexo {
namespace {

using Engine::LogCapture;
using Engine::LogLevel;
using Testing::VirtualTime;

// What the screens of these tests did, in order. The router makes its controllers itself,
// so they report here.
std::vector<std::string> trace;
// One token for each run that got as far as the coroutine, in order, so tokens[0] belongs to the
// first screen that ran.
std::vector<CancellationToken> tokens;

// WaitForCancel stands for a screen that stays open and Return for one that ends by itself. Throw
// fails one frame after the start, and ThrowCanceledAtStart fails before there is a task.
enum class Behaviour { WaitForCancel, Return, Throw, ThrowCanceledAtStart };

// Each Id makes a class of its own with its own static fields, so a test can set how a screen
// behaves before the router has made it.
template <int Id>
struct Screen : IController<> {
    static constexpr bool IsValueType = true;
    inline static Behaviour behaviour = Behaviour::WaitForCancel;
    inline static int made = 0;
    static std::string Name() { return std::string(SimpleTypeName<Screen>()); }

    Screen() {
        ++made;
        trace.push_back("make " + Name());
    }
    Task<void> RunAsync(CancellationToken token) override {
        // RunAsync is not a coroutine, so this exception goes straight to the caller instead of
        // being stored in a task.
        if (behaviour == Behaviour::ThrowCanceledAtStart) throw OperationCanceled();
        return Run(behaviour, token, Name());
    }
    // Static, with its parameters by value: the coroutine keeps its own copies and does not need
    // the Screen object after it has been suspended.
    static Task<void> Run(Behaviour behaviour, CancellationToken token, std::string name) {
        trace.push_back("run " + name + (token.IsCancellationRequested() ? " (cancelled)" : ""));
        tokens.push_back(token);
        if (behaviour == Behaviour::Throw) {
            // Waits one frame so that the failure comes from a screen already running, not from
            // its start.
            co_await Async::NextFrame();
            throw std::runtime_error(name + " broke");
        }
        if (behaviour == Behaviour::WaitForCancel) {
            // The condition never holds, so only cancelling the token can end this wait.
            auto never = Async::WaitUntil([] { return false; }, token);
            co_await never;
        }
    }
};

using Menu = Screen<1>;
using Map = Screen<2>;
using Check = Screen<3>;
using Fallback = Screen<9>;

class RouterTest : public ::testing::Test {
protected:
    void SetUp() override {
        trace.clear();
        tokens.clear();
        // The fields are static and outlive a test, so each test has to start from the same
        // values.
        for (auto* b : {&Menu::behaviour, &Map::behaviour, &Check::behaviour, &Fallback::behaviour}) {
            *b = Behaviour::WaitForCancel;
        }
        Menu::made = Map::made = Check::made = Fallback::made = 0;
        RouterPlatform platform;
        platform.FlushPreferences = [] { trace.push_back("flush"); };
        platform.BeginReleaseUnusedAssets = [this] {
            trace.push_back("release");
            // The router polls this function to learn whether the release is over. With
            // releaseDone false a routed screen is held back for as long as the test likes.
            return std::function<bool()>([this] { return releaseDone; });
        };
        router = std::make_shared<SimpleRouter<Fallback>>(platform);
        // Subscribed before any route, so the trace shows where the change is announced among the
        // other steps.
        router->OnControllerChanged().Subscribe(
            [](TypeId type) { trace.push_back("changed " + std::string(type.Name)); });
    }

    bool releaseDone = true;
    VirtualTime time;
    LogCapture log;
    std::shared_ptr<SimpleRouter<Fallback>> router;
};

TEST_F(RouterTest, RouteStepsRunInOrderAndTheScreenStartsAfterTheCaller) {
    EXPECT_FALSE(router->Current().has_value());
    // Keeps the release open, so the steps that wait for it can be told from those that do not.
    releaseDone = false;
    router->RouteTo<Menu>();
    trace.push_back("caller goes on");
    ASSERT_TRUE(router->Current().has_value());
    EXPECT_EQ(*router->Current(), TypeId::Of<Menu>());

    time.Frames(3);  // the screen waits for the asset release
    EXPECT_EQ(Menu::made, 0);
    releaseDone = true;
    time.Frame();
    // Release, flush and the change come before "caller goes on", so they happen inside RouteTo.
    // The screen is made only after the caller has gone on and the release has ended.
    const std::vector<std::string> expected = {"release",        "flush",          "changed Screen<1>",
                                               "caller goes on", "make Screen<1>", "run Screen<1>"};
    EXPECT_EQ(trace, expected);

    // The next route cancels the previous screen's token, which ends it quietly.
    router->RouteTo<Map>();
    EXPECT_TRUE(tokens[0].IsCancellationRequested());
    time.Frames(2);
    EXPECT_EQ(*router->Current(), TypeId::Of<Map>());
    // Cancelling Menu by the second route is no failure and leaves nothing in the log.
    EXPECT_TRUE(log.Records().empty());
}

TEST_F(RouterTest, TwoRoutesInOneFrame) {
    router->RouteTo<Menu>();
    router->RouteTo<Map>();
    EXPECT_EQ(*router->Current(), TypeId::Of<Map>());
    time.Frames(2);
    // Both routes finish their bookkeeping before either screen starts. The first screen is still
    // made and run, but its token is already cancelled, so a controller must expect to start in
    // that state.
    const std::vector<std::string> expected = {"release",
                                               "flush",
                                               "changed Screen<1>",
                                               "release",
                                               "flush",
                                               "changed Screen<2>",
                                               "make Screen<1>",
                                               "run Screen<1> (cancelled)",
                                               "make Screen<2>",
                                               "run Screen<2>"};
    EXPECT_EQ(trace, expected);
}

TEST_F(RouterTest, FailingScreenFallsBackToTheDefaultScreen) {
    Map::behaviour = Behaviour::Throw;
    router->RouteTo<Map>();
    // Enough frames for the screen to start, to fail one frame later and for the fallback to start
    // after it.
    time.Frames(4);
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "Screen<2> broke"));
    EXPECT_TRUE(log.Contains(
        LogLevel::Error,
        "[SimpleRouter`1] Exception occured when running 'Screen<2>'. Routing back to 'Screen<9>'"));
    EXPECT_EQ(Fallback::made, 1);
    EXPECT_EQ(*router->Current(), TypeId::Of<Fallback>());
}

TEST_F(RouterTest, FailingFallbackStopsRoutingInsteadOfLooping) {
    Menu::behaviour = Behaviour::Throw;
    Fallback::behaviour = Behaviour::Throw;
    router->RouteTo<Menu>();
    // Many more frames than one failure needs, so a router that kept going back to its fallback
    // would show more than one Fallback made.
    time.Frames(20);
    EXPECT_EQ(Fallback::made, 1);
    EXPECT_FALSE(router->Current().has_value());
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "[SimpleRouter`1] Exception occured when running 'Screen<9>'. The "
                             "fallback screen failed: routing stops"));

    // Routing asked for afterwards works as usual.
    Menu::behaviour = Behaviour::Return;
    router->RouteTo<Menu>();
    time.Frames(2);
    // One for the failing run above and one for this route.
    EXPECT_EQ(Menu::made, 2);
    EXPECT_EQ(*router->Current(), TypeId::Of<Menu>());
}

TEST_F(RouterTest, ParallelRunLeavesTheCurrentScreenUntilItFails) {
    router->RouteTo<Menu>();
    time.Frames(2);
    trace.clear();
    Check::behaviour = Behaviour::Return;
    router->RunParallel<Check>();
    time.Frames(2);
    // No flush and no change is recorded: a parallel run releases assets but leaves the current
    // screen and its token alone.
    EXPECT_EQ(trace, (std::vector<std::string>{"release", "make Screen<3>", "run Screen<3>"}));
    EXPECT_EQ(*router->Current(), TypeId::Of<Menu>());
    EXPECT_FALSE(tokens[0].IsCancellationRequested());

    // A failing parallel controller routes to the fallback and so cancels the current screen.
    Check::behaviour = Behaviour::Throw;
    router->RunParallel<Check>();
    time.Frames(4);
    EXPECT_TRUE(tokens[0].IsCancellationRequested());
    EXPECT_EQ(Fallback::made, 1);
    EXPECT_EQ(*router->Current(), TypeId::Of<Fallback>());
}

TEST_F(RouterTest, CancellationAtStartIsLoggedAndSkipped) {
    Menu::behaviour = Behaviour::ThrowCanceledAtStart;
    router->RouteTo<Menu>();
    time.Frames(2);
    // A cancellation is logged as Info and does not lead to the fallback, unlike any other
    // exception from a screen.
    EXPECT_TRUE(log.Contains(LogLevel::Info,
                             "[SimpleRouter`1] Exception occured when running 'Screen<1>'. Skipping it! \n "
                             "The operation was canceled.\nCancellationToken"));
    EXPECT_EQ(Fallback::made, 0);

    // A token already cancelled ends the route before any release or controller.
    CancellationSource cancelled;
    // Cancelled before the run is asked for, so not even the asset release is begun.
    cancelled.Cancel();
    trace.clear();
    router->RunParallel<Map>(cancelled.Token());
    time.Frames(2);
    EXPECT_EQ(Map::made, 0);
    EXPECT_TRUE(trace.empty());
}

TEST_F(RouterTest, FacadeAndTheLoadingScreenStandIn) {
    // Drops what other tests registered. Only the log service and the router are put back, so the
    // start-up is bound to miss a service.
    Services::Clear();
    Startup::LinkFloors();
    Services::Register<ILocalLogService>(std::make_shared<DummyLocalLogService>());
    auto loading = std::make_shared<SimpleRouter<InitialLoadingController>>(RouterPlatform{});
    Services::Register<IRouter>(loading);
    Router::RouteTo<InitialLoadingController>();
    time.Frames(2);
    EXPECT_EQ(loading->Current()->Name, "InitialLoadingController");
    // Without the game's services the loading screen tells its failed start-up on screen and
    // stays: the router sees no failing screen.
    EXPECT_FALSE(log.Contains("Exception occured when running"));
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "[InitialLoadingController] Start-up failed: Service not found"));
}

TEST_F(RouterTest, ThrowingSubscriberReachesTheCallerAfterTheRouteIsRecorded) {
    // Subscribers are called inside RouteTo, so the exception goes to its caller. The current
    // screen is recorded and the route task begun before that, which is why Menu still runs.
    router->OnControllerChanged().Subscribe([](TypeId) { throw std::runtime_error("overlay broke"); });
    Menu::behaviour = Behaviour::Return;
    EXPECT_THROW(router->RouteTo<Menu>(), std::runtime_error);
    EXPECT_EQ(*router->Current(), TypeId::Of<Menu>());
    time.Frames(2);
    EXPECT_EQ(Menu::made, 1);  // the route task had begun
}

TEST_F(RouterTest, FailingAssetReleaseDoesNotStopTheScreen) {
    RouterPlatform broken;
    // Throws while the release is being started, so the router gets no function to poll. It logs
    // the exception and goes on to the screen.
    broken.BeginReleaseUnusedAssets = []() -> std::function<bool()> {
        throw std::runtime_error("catalogue gone");
    };
    SimpleRouter<Fallback> brokenRouter(broken);
    Menu::behaviour = Behaviour::Return;
    brokenRouter.RouteTo<Menu>();
    time.Frames(2);
    EXPECT_EQ(Menu::made, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "catalogue gone"));
}

TEST_F(RouterTest, DefaultRouterFlushesThePreferenceStoreOnEveryRoute) {
    Testing::TempFolder folder;
    const auto file = folder / "preferences.db";
    // The write is not committed yet; the flush made by a route does that.
    Engine::Preferences::Open(file).SetString("mission", "3");
    {
        // A second connection sees only what was committed.
        Engine::PreferenceStore before(file);
        EXPECT_EQ(before.GetString("mission"), "");
    }
    // Built without a platform argument, so it uses the default hooks, which flush the real store.
    SimpleRouter<InitialLoadingController> engineRouter;
    engineRouter.RouteTo<InitialLoadingController>();
    {
        // No frame has run since RouteTo, so the value was committed inside that call.
        Engine::PreferenceStore after(file);
        EXPECT_EQ(after.GetString("mission"), "3");
    }
    // The store is static and outlasts the test, so it has to let go of its file before the folder
    // is destroyed at the end of the scope.
    Engine::Preferences::Close();
}

}  // namespace
}  // namespace Vexo
