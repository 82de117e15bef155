/*
 * Runs FacebookService against a scripted desktop SDK, with virtual time in place of real waiting.
 * The fixture registers the fakes, creates the service and counts its login status changes; a test
 * then sets an outcome in the SDK's Config, runs a call to its end with Run, and reads the effects
 * from the SDK, the recorded analytics and the mute counter. The last test needs none of this and
 * checks the rule that decides whether an invitation was sent.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/log/Log.h"
#include "engine/platform/DesktopStandIns.h"
#include "game/Facebook/FacebookService.h"
#include "game/Framework/Localization/ILocalizationService.h"
#include "game/Framework/Services.h"
#include "game/Framework/Sound/ISoundSystem.h"
#include "support/RecordingAnalytics.h"
#include "support/StateServices.h"

namespace Vexo {
namespace {

using Engine::StandInOutcome;

// Holds just two texts. An unknown key comes back as its own text, so a wrong key shows up in the
// compared string.
class FrenchTexts final : public ILocalizationService {
public:
    Task<void> SetLanguageAsync(SystemLanguage) override { return Task<void>::CompletedTask(); }
    bool HasText(std::string_view key) const override { return texts.contains(std::string(key)); }
    std::string GetText(std::string_view key) const override {
        const auto it = texts.find(std::string(key));
        return it == texts.end() ? std::string(key) : it->second;
    }
    std::map<std::string, std::string> texts{{"FACEBOOK_DIALOG_MESSAGE_TITLE", "Viens jouer avec moi !"},
                                             {"FACEBOOK_DIALOG_MESSAGE_REPLAY_LEVEL", "Je te défie !"}};
};

// Counts the mute scopes that are open.
class MuteCounter final : public ISoundSystem {
public:
    Task<void> InitAsync(std::string, std::string) override { return Task<void>::CompletedTask(); }
    void SwitchMusic(bool) override {}
    void SwitchSound(bool) override {}
    void PlayClick() override {}
    void Play(const std::string&, bool) override {}
    bool IsPlaying(const std::string&) override { return false; }
    void StopAll() override {}
    void Stop(const std::string&) override {}
    // Opening a scope adds one and ending it takes one away, so open is back at 0 only when each
    // scope taken has also been ended. The lambdas keep a plain pointer to this object, which must
    // outlive the scopes.
    DisposableAction MuteScope() override {
        return DisposableAction::Scope([this] { ++open; }, [this] { --open; });
    }
    DisposableAction MuteSoundsScope() override { return DisposableAction(); }
    std::optional<DisposableAction> PauseScope(const std::string&) override { return std::nullopt; }
    int open = 0;
};

// Members are built in the order they are declared and destroyed in reverse, so services exists
// before the fakes and outlives them. The constructor body runs after that, registers the fakes,
// and only then creates the service that uses them.
class FacebookServiceTest : public ::testing::Test {
protected:
    FacebookServiceTest() {
        services.configs->Add<FacebookConfig>("FacebookConfig", R"({"releaseAppId": "42"})");
        Services::Register<Engine::ISocialNetworkSdk>(sdk);
        Services::Register<ILocalizationService>(std::make_shared<FrenchTexts>());
        Services::Register<ISoundSystem>(sound);
        Services::Register<IAnalyticsSystem>(analytics);
        service = std::make_shared<FacebookService>();
        service->OnLoginStatusChanged += [this] { ++changes; };
    }
    // Steps virtual time until the task completes or the limit is reached, turning seconds into a
    // number of frames. The default of 200 seconds is longer than the two minutes of an unanswered
    // login, so such a call can still finish. EXPECT is used because ASSERT returns without a
    // value and does not compile in a function that returns T.
    template <class T>
    T Run(const Task<T>& task, double seconds = 200.0) {
        EXPECT_TRUE(services.time.RunUntil([&] { return task.IsCompleted(); },
                                           static_cast<int>(seconds / Testing::VirtualTime::FrameSeconds)));
        return task.Result();
    }
    // For Task<void> the compiler prefers this overload to the template. It returns void, so
    // ASSERT can stop before Result is read from an unfinished task.
    void Run(const Task<void>& task, double seconds = 200.0) {
        ASSERT_TRUE(services.time.RunUntil([&] { return task.IsCompleted(); },
                                           static_cast<int>(seconds / Testing::VirtualTime::FrameSeconds)));
        task.Result();
    }

    Testing::StateServices services;
    // The tests keep this pointer to change outcomes through Config() between calls on the same
    // service.
    std::shared_ptr<Engine::DesktopSocialNetworkSdk> sdk =
        std::make_shared<Engine::DesktopSocialNetworkSdk>(Engine::PlatformStandInsConfig::Social{});
    std::shared_ptr<MuteCounter> sound = std::make_shared<MuteCounter>();
    std::shared_ptr<Testing::RecordingAnalytics> analytics = std::make_shared<Testing::RecordingAnalytics>();
    std::shared_ptr<FacebookService> service;
    int changes = 0;
};

TEST_F(FacebookServiceTest, LoginAlreadySignedInOpensNoDialogAndReportsNothing) {
    sdk->SetLoggedIn(true);
    Run(service->LoginAsync());
    EXPECT_EQ(sdk->LoginDialogs(), 0);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(analytics->events.empty());
}

TEST_F(FacebookServiceTest, EveryAttemptThatOpenedTheDialogReportsConnectAccount) {
    struct Case {
        const char* name;
        StandInOutcome outcome;
        bool loggedIn;
    };
    const Case cases[] = {{"success", StandInOutcome::Success, true},
                          {"cancelled", StandInOutcome::Cancel, false},
                          {"error", StandInOutcome::Error, false},
                          {"no answer in two minutes", StandInOutcome::None, false}};
    // The cases share one service and one SDK, so login state, events and the change count are
    // reset on each pass. Signing out matters most: after the success case the user would
    // otherwise still be signed in, and no dialog would open.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sdk->SetLoggedIn(false);
        sdk->Config().loginOutcome = c.outcome;
        analytics->events.clear();
        changes = 0;
        Engine::LogCapture log;
        Run(service->LoginAsync());
        EXPECT_EQ(sdk->IsLoggedIn(), c.loggedIn);
        // One change is expected whatever the outcome, also when the user ends up signed out.
        EXPECT_EQ(changes, 1);
        ASSERT_EQ(analytics->events.size(), 1u);
        EXPECT_EQ(analytics->events[0].name, "connect_account");
        EXPECT_EQ(analytics->events[0].parameters, (Engine::EventParameters{{"platform", "Facebook"}}));
        EXPECT_EQ(sound->open, 0) << "the mute scope closes";
        // The access token must not appear in the log, whichever way the login ends.
        EXPECT_FALSE(log.Contains(sdk->Config().accessToken));
    }
    EXPECT_EQ(sdk->LastPermissions(), (std::vector<std::string>{"public_profile", "email", "user_friends"}));
}

TEST_F(FacebookServiceTest, AnInitThatTimesOutIsTriedAgain) {
    sdk->Config().initOutcome = StandInOutcome::None;
    Run(service->InitAsync());
    EXPECT_FALSE(sdk->IsInitialized());
    sdk->Config().initOutcome = StandInOutcome::Success;
    Run(service->InitAsync());
    EXPECT_TRUE(sdk->IsInitialized());
    Run(service->InitAsync());
    // The timed-out start and the successful one make two. The third call finds the SDK
    // initialized and does not start it again.
    EXPECT_EQ(sdk->Inits(), 2);
}

TEST_F(FacebookServiceTest, LogoutWithAnSdkThatNeverStartedDoesNothing) {
    sdk->Config().initOutcome = StandInOutcome::Error;
    sdk->SetLoggedIn(true);
    Run(service->LogoutAsync());
    // The user is still signed in, which shows that the failed start ended the logout before it
    // reached the session.
    EXPECT_TRUE(sdk->IsLoggedIn());
    EXPECT_EQ(changes, 0);
}

TEST_F(FacebookServiceTest, PicturesAreAskedOncePerIdAndTheMissingIdIsMe) {
    auto first = Run(service->GetPictureAsync({}, {}));
    ASSERT_TRUE(first);
    auto second = Run(service->GetPictureAsync("me", {}));
    EXPECT_EQ(first, second);
    // Both calls, without an id and with "me", lead to this single path. It is checked before the
    // unknown user is asked for, as that request could add a path of its own.
    EXPECT_EQ(sdk->GraphPaths(), (std::vector<std::string>{"me/picture?type=large"}));
    EXPECT_FALSE(Run(service->GetPictureAsync("unknown-user", {}))) << "an error answer gives none";
    EXPECT_EQ(Run(service->GetUserNameAsync({}, {})), sdk->Config().name);
}

TEST_F(FacebookServiceTest, InviteUsesTheLocalisedDefaultsAndReportsTheTitle) {
    EXPECT_TRUE(Run(service->InviteAsync({}, {})));
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0].name, "ev_invite");
    // The event carries the localised title, not the message text.
    EXPECT_EQ(analytics->events[0].parameters,
              (Engine::EventParameters{{"ev_description", "Viens jouer avec moi !"}}));
    EXPECT_EQ(sound->open, 0);
}

// InviteSent weighs the answer in order. No answer, an error or a cancel means not sent, even with
// did_complete true and request id 12. Next an explicit did_complete decides alone, so false beats
// id 12 and true needs no id. Only when it is absent does the request id count, and it must be
// neither empty nor "0".
TEST(FacebookInvite, Decision) {
    using Result = Engine::SocialAppRequestResult;
    struct Case {
        const char* name;
        std::optional<Result> answer;
        bool sent;
    };
    // An empty done stands for an answer that says nothing about completion, which differs from an
    // explicit false.
    auto make = [](std::string error, bool cancelled, std::string id, std::optional<bool> done) {
        Result r;
        r.error = std::move(error);
        r.cancelled = cancelled;
        r.requestId = std::move(id);
        r.didComplete = done;
        return std::optional<Result>(r);
    };
    const Case cases[] = {
        {"time-out", std::nullopt, false},
        {"error", make("boom", false, "12", true), false},
        {"cancelled", make("", true, "12", true), false},
        {"did_complete false beats a request id", make("", false, "12", false), false},
        {"did_complete true", make("", false, "", true), true},
        {"request id", make("", false, "12", std::nullopt), true},
        {"request id 0", make("", false, "0", std::nullopt), false},
        {"no request id", make("", false, "", std::nullopt), false},
    };
    for (const auto& c : cases) EXPECT_EQ(FacebookService::InviteSent(c.answer), c.sent) << c.name;
}

}  // namespace
}  // namespace Vexo
