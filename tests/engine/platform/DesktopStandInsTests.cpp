/*
 * Exercises the desktop replacements for sign-in, social and attribution services. Logins are
 * answered through callbacks after a configured delay, and virtual time is advanced by hand, so no
 * test really waits. The attribution part writes its events to a file at once, and the last test
 * pins the values of the shipped configuration.
 */
#include <gtest/gtest.h>

#include "engine/platform/DesktopStandIns.h"
#include "support/TempFolder.h"
#include "support/VirtualTime.h"

namespace Vexo::Engine {
namespace {

using Testing::TempFolder;
using Testing::VirtualTime;

TEST(DesktopStandIns, AnswersArriveOnTheMainLoopAfterTheDelayAsScripted) {
    VirtualTime time;
    PlatformStandInsConfig::PlatformSignIn config;
    config.delaySeconds = 0.5;
    DesktopPlatformSignIn signIn(config);
    std::optional<PlatformCredential> credential;
    signIn.Login([&](PlatformCredential c) { credential = std::move(c); }, [](PlatformSignInError) {});
    EXPECT_FALSE(credential);
    // The delay is 0.5 seconds: nothing may arrive at 0.4, and the answer is due by 0.4 + 0.2 =
    // 0.6.
    time.Advance(0.4);
    EXPECT_FALSE(credential);
    time.Advance(0.2);
    ASSERT_TRUE(credential);
    EXPECT_EQ(credential->userId, config.userId);
    EXPECT_EQ(credential->authorizationCode, config.authorizationCode);

    std::string errorCode;
    // Config() gives access to the live settings, so the next login of the same object follows the
    // changed outcome.
    signIn.Config().loginOutcome = StandInOutcome::Cancel;
    signIn.Login([](PlatformCredential) {}, [&](PlatformSignInError e) { errorCode = e.code; });
    time.Advance(1.0);
    EXPECT_EQ(errorCode, "Canceled");

    bool answered = false;
    // With None neither callback may ever run; five seconds is ten times the delay.
    signIn.Config().loginOutcome = StandInOutcome::None;
    signIn.Login([&](PlatformCredential) { answered = true; }, [&](PlatformSignInError) { answered = true; });
    time.Advance(5.0);
    EXPECT_FALSE(answered);
}

TEST(DesktopStandIns, AnAnswerDueAfterItsStandInIsGoneIsDropped) {
    VirtualTime time;
    bool answered = false;
    {
        // The inner scope destroys the object while its answer is still pending. Advancing past
        // the delay must then not run the callback.
        DesktopSocialNetworkSdk sdk(PlatformStandInsConfig::Social{});
        sdk.Init("app", [&] { answered = true; });
    }
    time.Advance(1.0);
    EXPECT_FALSE(answered);
}

TEST(DesktopStandIns, SocialTokenExistsOnlyWhileSignedIn) {
    VirtualTime time;
    DesktopSocialNetworkSdk sdk(PlatformStandInsConfig::Social{});
    EXPECT_EQ(sdk.AccessToken(), "");
    sdk.LogInWithReadPermissions({"public_profile"}, [](SocialLoginResult) {});
    time.Advance(1.0);
    EXPECT_TRUE(sdk.IsLoggedIn());
    // The object was built from the same default settings, so their token is the one expected.
    EXPECT_EQ(sdk.AccessToken(), PlatformStandInsConfig::Social{}.accessToken);
    sdk.LogOut();
    EXPECT_EQ(sdk.AccessToken(), "");
}

TEST(DesktopStandIns, AttributionEventsAreKeptInMemoryAndAsJsonLines) {
    TempFolder folder;
    DesktopAttributionSdk sdk(folder / "events.jsonl");
    sdk.SendEvent("play", std::nullopt);
    sdk.SendEvent("ev_level_achieved", EventParameters{{"ev_level", "12"}, {"ev_score", "340"}});
    ASSERT_EQ(sdk.Events().size(), 2u);
    EXPECT_FALSE(sdk.Events()[0].parameters);
    // Missing parameters are written as null, not as an empty object, and numbers stay strings.
    // The file is read while the object is still alive, so each line must have been written out by
    // the time SendEvent returns.
    EXPECT_EQ(
        TempFolder::Read(folder / "events.jsonl"),
        "{\"event\":\"play\",\"parameters\":null}\n"
        "{\"event\":\"ev_level_achieved\",\"parameters\":{\"ev_level\":\"12\",\"ev_score\":\"340\"}}\n");
}

// Guards the shipped file: other values would change how every desktop run signs in.
TEST(DesktopStandIns, TheShippedConfigSignsBothServicesInAfterHalfASecond) {
    const auto config = PlatformStandInsConfig::LoadDefault();
    EXPECT_EQ(config.social.loginOutcome, StandInOutcome::Success);
    EXPECT_DOUBLE_EQ(config.social.delaySeconds, 0.5);
    EXPECT_TRUE(config.platformSignIn.supported);
    EXPECT_EQ(config.platformSignIn.loginOutcome, StandInOutcome::Success);
    EXPECT_DOUBLE_EQ(config.platformSignIn.delaySeconds, 0.5);
    EXPECT_FALSE(config.tracking.hasPrompt);
}

}  // namespace
}  // namespace Vexo::Engine
