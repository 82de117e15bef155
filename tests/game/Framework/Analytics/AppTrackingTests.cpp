/*
 * Checks that the push and attribution SDKs stay untouched until the player has answered the
 * tracking question, and that a refusal keeps attribution off. The fixture registers desktop
 * implementations of push and consent with Services and keeps its own pointers to them, so a test
 * runs game code and then reads the call counters. The saved GameState is the second channel: a
 * test seeds the tracking flags before a start and reads them back afterwards. Tasks advance as
 * the harness steps its clock, which lets a test look at a start while it is still waiting.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/log/Log.h"
#include "engine/platform/DesktopStandIns.h"
#include "game/Framework/Analytics/AppTrackingController.h"
#include "game/Framework/Analytics/AttributionAnalytics.h"
#include "game/Framework/Configs/CatalogConfigProvider.h"
#include "game/Framework/Localization/LocalizationService.h"
#include "game/Framework/Services.h"
#include "game/Models/GameState.h"
#include "game/Notifications/PushNotifications.h"
#include "game/Notifications/PushNotificationsConfig.h"
#include "game/Startup.h"
#include "support/SceneHarness.h"
#include "support/StateServices.h"

namespace Vexo {
namespace {

using Engine::PlatformStandInsConfig;

class AppTrackingTest : public ::testing::Test {
protected:
    // The members below are already built when this body runs, so it can register push and consent
    // at once. The controller keeps its state statically, so it is reset here and again in the
    // destructor; otherwise one test's answer would carry over into the next.
    AppTrackingTest() {
        AppTrackingController::Reset();
        Startup::RegisterTemplateTypes();
        provider = services.RegisterStateProvider();
        services.configs->Add<PushNotificationsConfig>("PushNotificationsConfig",
                                                       R"({"internalAppId": "in", "appId": "out"})");
        services.configs->Add<AttributionAnalyticsConfig>("AttributionAnalyticsConfig", R"({"DevKey": "k"})");
        Services::Register<Engine::IPushSdk>(push);
        Services::Register<Engine::ITrackingConsent>(consent);
        auto texts = std::make_shared<LocalizationService>(std::make_shared<CatalogConfigProvider>());
        auto french = texts->SetLanguageAsync(SystemLanguage::French);
        // The language is loaded before the service is registered, so a view that looks up its
        // texts does not find them half loaded.
        harness.Time().RunUntilDone(french, 100);
        Services::Register<ILocalizationService>(texts);
    }
    ~AppTrackingTest() override { AppTrackingController::Reset(); }

    // Gives the object the provider shares, not a copy, so a change made through it is seen by
    // later loads even before a save.
    std::shared_ptr<GameState> State() {
        auto load = provider->LoadStateAsync();
        harness.Time().RunUntilDone(load, 100);
        return load.Result();
    }
    // Plays the part of an earlier launch: it writes the two flags that the controller reads to
    // decide whether to ask again.
    void Store(bool shown, bool rejected) {
        auto state = State();
        state->UserData.iosAppTrackingPopupShown = shown;
        state->UserData.iosRejectedAppTracking = rejected;
        auto save = provider->SaveStateAsync(state);
        harness.Time().RunUntilDone(save, 100);
    }
    static PlatformStandInsConfig::Tracking WithPrompt(bool answer) {
        PlatformStandInsConfig::Tracking tracking;
        tracking.hasPrompt = true;
        tracking.answer = answer;
        return tracking;
    }

    // Declaration order matters: attribution takes its file path from services.folder while the
    // members are being built, so services must stay above it.
    Testing::StateServices services;
    Testing::SceneHarness harness{Testing::SceneHarness::Options{540, 960, {}}};
    std::shared_ptr<GameStateProvider> provider;
    std::shared_ptr<Engine::DesktopPushSdk> push =
        std::make_shared<Engine::DesktopPushSdk>(PlatformStandInsConfig::Push{});
    // The default is a system prompt that says yes, so a refusal in these tests comes from the
    // game's own view or from the saved record.
    std::shared_ptr<Engine::DesktopTrackingConsent> consent =
        std::make_shared<Engine::DesktopTrackingConsent>(WithPrompt(true));
    std::shared_ptr<Engine::DesktopAttributionSdk> attribution =
        std::make_shared<Engine::DesktopAttributionSdk>(services.folder / "events.jsonl");
};

TEST_F(AppTrackingTest, WithoutAPromptTheAnswerIsTrueAtOnceAndNothingIsStored) {
    // Replaces both the member and the registration, so that Requests() below is read from the
    // object the controller really uses. A default Tracking has no prompt.
    consent = std::make_shared<Engine::DesktopTrackingConsent>(PlatformStandInsConfig::Tracking{});
    Services::Register<Engine::ITrackingConsent>(consent);
    auto answer = AppTrackingController::AnswerAsync();
    ASSERT_TRUE(harness.Time().RunUntilDone(answer, 10));
    EXPECT_TRUE(answer.Result());
    EXPECT_FALSE(State()->UserData.iosAppTrackingPopupShown);
    EXPECT_EQ(consent->Requests(), 0);
}

TEST_F(AppTrackingTest, ALaterLaunchAnswersFromTheRecordWithoutAsking) {
    // Shown and rejected are both set, so the recorded answer is no.
    Store(true, true);
    auto first = AppTrackingController::AnswerAsync();
    auto second = AppTrackingController::AnswerAsync();
    // Only the second call is waited for; the first must have finished by then as well, since its
    // result is read straight after.
    ASSERT_TRUE(harness.Time().RunUntilDone(second, 100));
    EXPECT_FALSE(first.Result());
    EXPECT_FALSE(second.Result());
    EXPECT_EQ(consent->Requests(), 0);
    EXPECT_EQ(harness.Find("AppTrackingView"), nullptr);
}

TEST_F(AppTrackingTest, PushAnalyticsAndAdsWaitForTheFirstLaunchsAnswer) {
    AttributionAnalytics analytics(attribution);
    auto pushStart = PushNotifications::InitAsync();
    auto analyticsStart = analytics.InitAsync();
    // Sent while the question is still open. It must be held and not lost, because the single
    // event counted at the end is this one.
    analytics.SendEvent("play", std::nullopt);
    ASSERT_TRUE(
        harness.Time().RunUntil([&] { return harness.Find("AppTrackingView/Panel/Yes") != nullptr; }, 100));
    harness.Frames(2);
    ASSERT_TRUE(
        harness.SavePng(std::filesystem::path(VEXO_SOURCE_DIR) / "build" / "screens" / "app-tracking.png"));
    // Five more seconds without a tap show that the starts wait for the answer itself and do not
    // give up after a while.
    harness.Advance(5.0);
    EXPECT_EQ(push->Calls(), 0) << "no push SDK call before the answer";
    EXPECT_EQ(attribution->Inits(), 0);
    EXPECT_TRUE(attribution->Events().empty());

    ASSERT_TRUE(harness.Tap("AppTrackingView/Panel/Yes"));
    ASSERT_TRUE(harness.Time().RunUntil(
        [&] { return pushStart.IsCompleted() && analyticsStart.IsCompleted(); }, 300));
    // Completion alone also covers failure; Result() would throw the error of a failed start.
    pushStart.Result();
    EXPECT_EQ(consent->Requests(), 1) << "the system prompt follows the yes";
    EXPECT_TRUE(analytics.IsStarted());
    ASSERT_EQ(attribution->Events().size(), 1u) << "the held event goes out";
    EXPECT_GE(push->Calls(), 3);
    const auto user = State()->UserData;
    EXPECT_TRUE(user.iosAppTrackingPopupShown);
    EXPECT_FALSE(user.iosRejectedAppTracking);
}

TEST_F(AppTrackingTest, ClosingTheViewRefusesAndKeepsTheAttributionSdkOff) {
    AttributionAnalytics analytics(attribution);
    auto analyticsStart = analytics.InitAsync();
    analytics.SendEvent("play", std::nullopt);
    ASSERT_TRUE(
        harness.Time().RunUntil([&] { return harness.Find("AppTrackingView/Panel/Later") != nullptr; }, 100));
    harness.Frames(2);
    ASSERT_TRUE(harness.Tap("AppTrackingView/Panel/Later"));
    ASSERT_TRUE(harness.Time().RunUntilDone(analyticsStart, 300));
    // A second event after the refusal: neither the held one nor this late one may reach the SDK.
    analytics.SendEvent("play", std::nullopt);
    EXPECT_EQ(consent->Requests(), 0);
    EXPECT_EQ(attribution->Inits(), 0);
    EXPECT_TRUE(attribution->Events().empty());
    EXPECT_TRUE(State()->UserData.iosRejectedAppTracking);
}

TEST(PushNotificationsConfig, TheAppIdFollowsTheBuildType) {
    const PushNotificationsConfig config{"in", "out"};
    EXPECT_EQ(config.AppId(BuildType::Editor), "in");
    // Two flags are combined here, so AppId has to test for the flag and not compare with one
    // exact build type.
    EXPECT_EQ(config.AppId(BuildType::Internal | BuildType::Test), "in");
    EXPECT_EQ(config.AppId(BuildType::Production), "out");
    EXPECT_EQ(config.AppId(BuildType::FacebookReview), "out");
}

TEST_F(AppTrackingTest, PushSwitchedOffInThePreferencesMakesNoSdkCall) {
    // Consent is already on record, so the start is not held up by the view and the switched-off
    // preference is what explains the zero calls.
    Store(true, false);
    auto state = State();
    state->GamePreferences.NotificationsEnable = false;
    auto save = provider->SaveStateAsync(state);
    harness.Time().RunUntilDone(save, 100);
    Engine::LogCapture log;
    auto start = PushNotifications::InitAsync();
    ASSERT_TRUE(harness.Time().RunUntilDone(start, 100));
    start.Result();
    EXPECT_TRUE(log.Contains("[PushNotifications] notifications disabled"));
    EXPECT_EQ(push->Calls(), 0);
}

}  // namespace
}  // namespace Vexo
