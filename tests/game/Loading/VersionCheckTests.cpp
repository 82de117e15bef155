/*
 * Covers the version check from the comparison rule up to the popup on screen. The first tests
 * call the static rules directly: which published text applies to a platform, and whether it is
 * newer than the local one. The fixture then saves a published version in the game state, runs the
 * controller and watches the popup, the store links and the recorded routes. The controller hands
 * over to the menu when nothing is newer or once the popup is closed, but not when it was
 * cancelled.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/platform/IUrlOpener.h"
#include "game/Framework/Services.h"
#include "game/Loading/PromosCheckController.h"
#include "game/Loading/VersionCheckController.h"
#include "game/Models/GameState.h"
#include "support/PopupScreen.h"
#include "support/RecordingRouter.h"
#include "support/RecordingUrlOpener.h"

namespace Vexo {
namespace {

using Engine::LogLevel;

TEST(VersionRule, TheRemoteVersionIsNewerOnlyWhenItComparesGreaterComponentByComponent) {
    Engine::LogCapture log;
    // A row with parses false expects an error line and the answer "not newer", so an unreadable
    // version does not bring up the popup.
    struct Case {
        const char* local;
        const char* remote;
        bool newer;
        bool parses;
    };
    // The components are read as 32-bit signed numbers: 2147483647 is the largest that fits, and
    // one more makes the whole text unreadable. A missing component ranks below a zero, so 1.2 is
    // lower than 1.2.0 and not equal to it.
    const Case cases[] = {
        {"1.9", "1.10", true, true},           // components compare as numbers
        {"1.2.0", "1.2", false, true},         // a missing build is lower
        {"1.2", "1.2.0", true, true},          //
        {"2.0.1", "2.0.1", false, true},       //
        {"1.0.0", "1.0.0.1", true, true},      // up to four components
        {"1.0.0", " +1 . 1 ", true, true},     // blanks and a plus sign around a component
        {"1.0.0", "0.9.9", false, true},       //
        {"1.0.0", "1.0.0.0.1", false, false},  // five components
        {"1.0.0", "1.0b", false, false},       // a letter
        {"1.0.0", "2", false, false},          // one component
        {"1.0.0", "2..0", false, false},       // an empty component
        {"1.0.0", "2.-1", false, false},       // a negative one
        {"1.0.0", "2.2147483648", false, false},
        {"1.0.0", "2.2147483647", true, true},
        {"x", "2.0", false, false},  // the local text is parsed the same way
    };
    for (const auto& c : cases) {
        // Without this, an error line from an earlier row would satisfy or spoil the checks of the
        // next.
        log.Clear();
        EXPECT_EQ(VersionCheckController::IsRemoteNewer(c.local, c.remote), c.newer)
            << c.local << " vs " << c.remote;
        // Compares presence with the flag, so a readable pair must also leave no error line. The
        // expected text stops before the exception's own words.
        EXPECT_EQ(log.Contains(LogLevel::Error, std::string("Cannot compare versions: ") + c.local + " vs " +
                                                    c.remote + ". Exception: "),
                  !c.parses)
            << c.remote;
        // The verdict is logged for unreadable pairs too, as NO.
        EXPECT_TRUE(log.Contains(std::string("Is remote version newer? ") + (c.newer ? "YES." : "NO.")));
    }
}

TEST(VersionRule, OnlyThePlatformsOwnPublishedVersionCounts) {
    Testing::PopupScreen screen;  // the JSON service, for the logged record
    Engine::LogCapture log;
    EXPECT_EQ(VersionCheckController::TryGetRemoteVersion(std::nullopt), std::nullopt);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "[Vexo.VersionCheckController] Argument is null: globalSettings"));

    GlobalSettings settings;
    EXPECT_EQ(VersionCheckController::TryGetRemoteVersion(settings), std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "[Vexo.VersionCheckController] Argument is invalid: globalSettings:\n{"));

    // The first text is for iOS and the second for Android; passing true as the last argument asks
    // for the iPhone one. An empty text does not fall back to the other platform's version.
    settings.Version = GlobalSettings::VersionData{"", "2.0"};
    EXPECT_EQ(VersionCheckController::TryGetRemoteVersion(settings, true), std::nullopt)
        << "on iPhone an empty iOS text means no comparison";
    EXPECT_EQ(VersionCheckController::TryGetRemoteVersion(settings, false), "2.0");
    settings.Version = GlobalSettings::VersionData{"3.0", ""};
    EXPECT_EQ(VersionCheckController::TryGetRemoteVersion(settings, true), "3.0");
    EXPECT_EQ(VersionCheckController::TryGetRemoteVersion(settings, false), std::nullopt);
}

// The check on the shipped popup, the saved state holding what the backend published.
class VersionCheckTest : public ::testing::Test {
protected:
    VersionCheckTest() {
        // Registered before a test builds its controller, so routes and store links go to the
        // recorders and can be read back.
        Services::Register<IRouter>(router);
        Services::Register<Engine::IUrlOpener>(opener);
        PromosCheckController::ResetForTests();
    }

    // Saves the Android version as the backend would publish it, with the iOS text left empty.
    // Without a value the state stays as it is, so this cannot take back a version published
    // earlier; a test that needs "nothing published" has to do that first.
    void Publish(std::optional<std::string> android) {
        auto save = screen.states->ModifyStateAsync([android](GameState& state) {
            if (!android) return;
            GlobalSettings settings;
            settings.Version = GlobalSettings::VersionData{"", *android};
            state.RemoteGlobalConfig = settings;
        });
        // The save is asynchronous; the check must not start before it is done, or it could read
        // the old state.
        screen.harness.Time().RunUntilDone(save, 10);
    }

    // The popup counts as up while its OK button can be found in the scene.
    bool PopupUp() const { return screen.harness.Find("NewVersionPopupView/Card/Ok") != nullptr; }

    Testing::PopupScreen screen;
    std::shared_ptr<Testing::RecordingRouter> router = std::make_shared<Testing::RecordingRouter>();
    std::shared_ptr<Testing::RecordingUrlOpener> opener = std::make_shared<Testing::RecordingUrlOpener>();
    Engine::LogCapture log;
    const std::vector<std::string> menu{"MainMenuController"};
    const std::vector<std::string> checks{"ContentCheckController", "PromosCheckController",
                                          "AuthPleaseController"};
};

TEST_F(VersionCheckTest, NothingNewerHandsOverAtOnce) {
    // The three rounds are no remote data, a version equal to the local 1.0.0, and a text that
    // cannot be read. The empty one comes first because the later rounds leave their version in
    // the saved state.
    for (const auto& published : {std::optional<std::string>{}, std::optional<std::string>{"1.0.0"},
                                  std::optional<std::string>{"9.x"}}) {
        // The recorder is shared by the rounds, so the routes of the last one are dropped before
        // the next is checked.
        router->routes.clear();
        router->parallel.clear();
        Publish(published);
        VersionCheckController check;
        auto run = check.RunAsync({});
        screen.harness.Frames(3);
        EXPECT_TRUE(run.IsCompletedSuccessfully());
        EXPECT_FALSE(PopupUp());
        EXPECT_EQ(router->routes, menu) << published.value_or("none");
        EXPECT_EQ(router->parallel, checks) << "the three checks beside the menu, in order";
    }
    EXPECT_TRUE(log.Contains("Will not compare versions - there is no remote data."));
    EXPECT_TRUE(opener->asked.empty());
}

TEST_F(VersionCheckTest, ANewerVersionKeepsItsPopupUpThroughTheStoreUntilItIsClosed) {
    // The local version is 1.0.0, so 1.1 is newer by its second component.
    Publish("1.1");
    VersionCheckController check;
    auto run = check.RunAsync({});
    ASSERT_TRUE(screen.harness.Time().RunUntil([&] { return PopupUp(); }, 30));
    screen.harness.Advance(1.0);
    EXPECT_TRUE(log.Contains("Comparing versions: local (1.0.0) vs remote (1.1)."));
    const std::string png = std::string(VEXO_SOURCE_DIR) + "/build/screens/new-version-popup.png";
    ASSERT_TRUE(screen.harness.SavePng(png));

    // Pressing twice shows that OK is not used up by the first press and does not end the popup's
    // wait.
    for (int press = 1; press <= 2; ++press) {
        ASSERT_TRUE(screen.harness.Tap("NewVersionPopupView/Card/Ok"));
        screen.harness.Frames(5);
        EXPECT_EQ(opener->opened.size(), static_cast<std::size_t>(press)) << "each OK opens the store page";
        EXPECT_TRUE(PopupUp()) << "and the popup stays";
    }
    EXPECT_EQ(opener->opened.front(), "https://play.google.com/store/apps/details?id=com.vexo.quiz");
    // While the popup is up, the check has not handed over to the menu yet.
    EXPECT_TRUE(router->routes.empty());

    ASSERT_TRUE(screen.harness.Tap("NewVersionPopupView/Card/Later"));
    // Waits for the route and then looks for the popup, which proves the order: the popup goes
    // first and the menu follows.
    ASSERT_TRUE(screen.harness.Time().RunUntil([&] { return !router->routes.empty(); }, 60));
    EXPECT_FALSE(PopupUp()) << "the menu comes once the popup is gone";
    EXPECT_EQ(router->routes, menu);
    EXPECT_EQ(router->parallel, checks);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
}

TEST_F(VersionCheckTest, ACheckCancelledByAnotherRouteLeavesThatRouteInPlace) {
    Publish("2.0");
    CancellationSource screenToken;
    VersionCheckController check;
    auto run = check.RunAsync(screenToken.Token());
    ASSERT_TRUE(screen.harness.Time().RunUntil([&] { return PopupUp(); }, 30));
    // Cancelled while the popup is up, as happens when another route takes over the screen.
    screenToken.Cancel();
    screen.harness.Frames(30);
    EXPECT_FALSE(PopupUp()) << "the popup is removed";
    // The task has to end as cancelled; a normal end would mean that the check ran on to its
    // handover.
    EXPECT_TRUE(run.IsCanceled());
    EXPECT_TRUE(router->routes.empty()) << "no route over the one that won";
    EXPECT_TRUE(router->parallel.empty());
}

}  // namespace
}  // namespace Vexo
