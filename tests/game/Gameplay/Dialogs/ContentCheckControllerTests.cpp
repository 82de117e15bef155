/*
 * Checks the content check from end to end: the controller runs an update against a test server
 * while the popup asks, shows progress or reports a failure, and the level end repeats a check
 * that is still owed. ContentCheckTest drives the controller and reads its progress from the log,
 * the server's request count and the popup's panels. ContentCheckPopupTest spawns the popup alone
 * and checks wording, bar and pictures. The controller's last result, its case and the owed flag
 * are static, so they outlive a controller and have to be reset around each test. The update is
 * awaited in real time, whereas the bar follows the harness clock.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/log/Log.h"
#include "engine/platform/AppLifecycle.h"
#include "game/Backend/BackendFixture.h"
#include "game/Backend/Endpoints/Content/UpdateConfigStateProvider.h"
#include "game/Backend/RecordingQuestions.h"
#include "game/Framework/Configs/CatalogConfigProvider.h"
#include "game/Framework/Localization/LocalizationService.h"
#include "game/Framework/Router/SimpleRouter.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Gameplay/Dialogs/ContentCheckController.h"
#include "game/Gameplay/Dialogs/LevelEndPopUp.h"
#include "game/Models/UiSpritesSharedData.h"
#include "game/Startup.h"
#include "game/UI/Views/ContentCheckPopupView.h"
#include "support/ArchiveBuilder.h"
#include "support/RealTimeFrames.h"
#include "support/SceneHarness.h"

namespace Vexo {
namespace {

using Testing::ArchiveBuilder;

// Opens in binary mode so that archive bytes are not altered on the way. A file that can't be
// opened gives an empty string, not an error.
std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string ShippedUpdate() {
    return ReadBytes(VEXO_CONTENT_UPDATE_ARCHIVE);
}

// The screen a router falls back to; never reached by these tests.
class IdleScreen final : public IController<> {
public:
    Task<void> RunAsync(CancellationToken) override { co_return; }
};

// Builds the path under build/screens in the source tree, where the popup tests write their
// pictures.
std::filesystem::path ScreenFile(const std::string& name) {
    return std::filesystem::path(VEXO_SOURCE_DIR) / "build" / "screens" / name;
}

TEST(ContentCheckBands, OnlyReportsInsideTheUpdatesStepsOpenThePopup) {
    // Values at, or very close to, 0, 0.25, 0.5 and 1 keep the popup closed: 0.249 and 0.251 do
    // not open it, 0.3 does. There is no such gap at 0.75, which opens it. Near the end 0.998
    // still opens and 0.9995 no longer does.
    const std::vector<std::pair<float, bool>> cases = {
        {0.0f, false},   {0.0005f, false}, {0.1f, true},    {0.249f, false},  {0.25f, false},
        {0.251f, false}, {0.3f, true},     {0.3325f, true}, {0.499f, false},  {0.5f, false},
        {0.501f, false}, {0.75f, true},    {0.998f, true},  {0.9995f, false}, {1.0f, false},
    };
    for (const auto& [value, opens] : cases)
        EXPECT_EQ(ContentCheckController::ShowsPopupAt(value), opens) << value;
}

class ContentCheckTest : public Testing::BackendFixture {
protected:
    ContentCheckTest() {
        // The static state is cleared before anything else, since a check left over from an
        // earlier test could make the first one here count as an extra instance.
        ContentCheckController::ResetForTests();
        LevelEndPopUp::MustRunContentCheck = false;
        Engine::AppLifecycle::Reset();
        Startup::RegisterTemplateTypes();
        Services::Register<IUpdateConfigStateProvider>(std::make_shared<UpdateConfigStateProvider>());
        Services::Register<IQuestionsProvider>(std::make_shared<Testing::RecordingQuestions>());
        SharedData::Get<UiSpritesSharedData>()->Values.clear();
        Services::Register<IRouter>(std::make_shared<SimpleRouter<IdleScreen>>(RouterPlatform{}));
        auto texts = std::make_shared<LocalizationService>(std::make_shared<CatalogConfigProvider>());
        auto french = texts->SetLanguageAsync(SystemLanguage::French);
        // The texts have to be loaded before the service is registered and used, because the tests
        // compare the popup's labels with them.
        harness.Time().RunUntilDone(french, 100);
        Services::Register<ILocalizationService>(texts);
        localization = texts;
        LogIn();
        // Logging in makes requests of its own. They are dropped so that the counts in the tests
        // start from zero.
        server->ClearRequests();
    }
    ~ContentCheckTest() override {
        ContentCheckController::ResetForTests();
        LevelEndPopUp::MustRunContentCheck = false;
    }

    // The limit is in real seconds, and false means that it ran out. Callers therefore assert on
    // the result, or they would go on with a condition that was never met.
    bool RunUntil(const std::function<bool()>& done, double realSeconds = 5.0) {
        return Testing::RunFramesUntil(harness.Time(), done, realSeconds);
    }
    bool Finish(const Task<void>& check) {
        return RunUntil([&check] { return check.IsCompleted(); });
    }

    // The popup on screen, or none.
    ContentCheckPopupView* Popup() {
        auto* object = harness.Find("ContentCheckPopupView");
        return object == nullptr ? nullptr : object->GetComponent<ContentCheckPopupView>();
    }
    // Gives false both for a panel that is hidden and for a popup that is gone, so a false result
    // alone does not tell the two apart.
    bool Shows(const char* panel) {
        auto* object = harness.Find(std::string("ContentCheckPopupView/Card/") + panel);
        return object != nullptr && object->ActiveInHierarchy();
    }
    // Waits until the popup is up, and until the update has ended when `ended` names its result.
    bool WaitForPopup(std::string_view ended = {}) {
        return RunUntil([&] {
            if (Popup() == nullptr) return false;
            return ended.empty() ||
                   log.Contains(std::string("[ContentCheckController] ") + std::string(ended));
        });
    }

public:
    // Public, unlike the other helpers, because the case table calls it through a ContentCheckTest
    // reference, and a test class derived from the fixture may not reach protected members that
    // way.
    void PublishEmptyConfig() {
        const ArchiveBuilder empty =
            std::move(ArchiveBuilder().File("update-config.json", R"({"updateData":{}})"));
        server->PublishUpdate(ReadBytes(empty.Write(services.folder / "empty.zip")), "2030-01-03 00:00:00");
    }

protected:
    std::size_t Updates() { return Count("GET", "/api/game/update"); }
    void PublishDamaged() { server->PublishUpdate(ArchiveBuilder::DamagedBytes(), "2030-01-01 00:00:00"); }
    // A check whose update fails to unpack, answered yes on its question.
    Task<void> StartAtTheFailurePanel() {
        PublishDamaged();
        auto check = controller.RunAsync({});
        EXPECT_TRUE(WaitForPopup("UnpackFailure"));
        harness.Frames(2);
        EXPECT_TRUE(harness.Tap("ContentCheckPopupView/Card/Ask/Wait"));
        harness.Frames(1);
        return check;
    }
    void PublishGood() { server->PublishUpdate(ShippedUpdate(), "2030-01-04 00:00:00"); }

    Engine::LogCapture log;
    Testing::SceneHarness harness{Testing::SceneHarness::Options{540, 960, {}}};
    std::shared_ptr<LocalizationService> localization;
    // Declared last, so it is destroyed first, while the harness and the localization still exist.
    ContentCheckController controller;
};

TEST_F(ContentCheckTest, NothingNewShowsNothingAndClearsTheOwedCheck) {
    struct Case {
        const char* what;
        std::function<void(ContentCheckTest&)> publish;
        UpdateContentResult result;
    };
    const std::vector<Case> cases = {
        {"nothing published", [](ContentCheckTest&) {}, UpdateContentResult::EmptyFile},
        {"an empty update config", [](ContentCheckTest& test) { test.PublishEmptyConfig(); },
         UpdateContentResult::EmptyConfig},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set again for each case, so that the false checked below comes from this check and not
        // from the one before.
        LevelEndPopUp::MustRunContentCheck = true;
        c.publish(*this);
        auto check = controller.RunAsync({});
        ASSERT_TRUE(Finish(check));
        // Gives a popup that is closing a few frames to leave the scene before the test looks for
        // it.
        harness.Frames(3);
        EXPECT_EQ(Popup(), nullptr) << "a popup that opened on the way is taken down";
        EXPECT_EQ(ContentCheckController::LastResult(), c.result);
        EXPECT_FALSE(LevelEndPopUp::MustRunContentCheck);
        // No progress report may outlive its check.
        EXPECT_EQ(ContentCheckController::ProgressReport::LiveInstances(), 0);
    }
}

TEST_F(ContentCheckTest, NewContentAsksThenFastForwardsTheBarInAboutASecondAndAThird) {
    PublishGood();
    LevelEndPopUp::MustRunContentCheck = true;
    auto check = controller.RunAsync({});
    // Waits for the update itself to succeed before the player answers, so the time measured later
    // holds no download, just the filling of the bar.
    ASSERT_TRUE(WaitForPopup("Success"));
    harness.Frames(2);
    ASSERT_TRUE(Shows("Ask"));
    EXPECT_FALSE(check.IsCompleted()) << "the check waits for the player";
    EXPECT_EQ(Popup()->askText->GetText(), localization->GetText("CONTENT_CHECK_ASK"));
    EXPECT_EQ(Popup()->askWaitButtonText->GetText(), localization->GetText("CONTENT_CHECK_ASK_YES"));

    ASSERT_TRUE(harness.Tap("ContentCheckPopupView/Card/Ask/Wait"));
    harness.Frames(1);
    EXPECT_TRUE(Shows("Loading"));
    const double start = harness.Time().Clock().Time();
    ASSERT_TRUE(harness.Time().RunUntil([&] { return check.IsCompleted(); }, 200));
    const double took = harness.Time().Clock().Time() - start;
    // The bar fills at 0.777 of its length per second, so a full run takes 1 / 0.777, about 1.29
    // seconds. The margin of 0.1 leaves room for frame steps.
    EXPECT_NEAR(took, 1.0 / 0.777, 0.1);
    harness.Frames(2);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(ContentCheckController::LastResult(), UpdateContentResult::Success);
    EXPECT_FALSE(LevelEndPopUp::MustRunContentCheck);
}

TEST_F(ContentCheckTest, AnUnpackFailureTellsItsCodeAndARetryRunsTheUpdateAgainAtOnce) {
    auto check = StartAtTheFailurePanel();
    ASSERT_TRUE(Shows("Failure"));
    // The player is shown the number of the result, 102 for UnpackFailure, while the log line
    // checked next carries its name.
    EXPECT_EQ(Popup()->failureCodeText->GetText(), "code 102");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Exception, "ContentCheck failure: code UnpackFailure"));
    EXPECT_EQ(Updates(), 1u);

    // Published while the failure panel is open, so the retry finds a good archive where the first
    // attempt found a damaged one.
    PublishGood();
    ASSERT_TRUE(harness.Tap("ContentCheckPopupView/Card/Failure/Retry"));
    harness.Frames(1);
    // A retry goes straight to the loading panel; the question is not asked a second time.
    EXPECT_TRUE(Shows("Loading"));
    EXPECT_LT(Popup()->LoadingBarValue(), 0.1f) << "the bar starts again from empty";
    ASSERT_TRUE(RunUntil([&] { return Updates() == 2u; })) << "the retry downloads again at once";
    ASSERT_TRUE(Finish(check));
    harness.Frames(2);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(ContentCheckController::LastResult(), UpdateContentResult::Success);
    EXPECT_EQ(ContentCheckController::ProgressReport::LiveInstances(), 0);
}

TEST_F(ContentCheckTest, IgnoringAFailureOwesACheckThatTheNextLevelEndRunsAndASuccessClears) {
    auto check = StartAtTheFailurePanel();
    ASSERT_TRUE(harness.Tap("ContentCheckPopupView/Card/Failure/Ignore"));
    ASSERT_TRUE(Finish(check));
    // The flag was false at the start of the test, so it is the ignored failure that sets it.
    EXPECT_TRUE(LevelEndPopUp::MustRunContentCheck);
    EXPECT_EQ(ContentCheckController::LastResult(), UpdateContentResult::UnpackFailure);

    PublishGood();
    // Starts from the other case on purpose, so that the Initial read below shows that the level
    // end's check sets it back.
    ContentCheckController::SetCurrentCheckCase(ContentCheckController::CheckCase::Completion);
    auto levelEnd = LevelEndPopUp::StartAsync();
    ASSERT_TRUE(WaitForPopup("Success"));
    harness.Frames(2);
    EXPECT_EQ(ContentCheckController::CurrentCheckCase(), ContentCheckController::CheckCase::Initial);
    // Declining to wait does not undo the update: it had already succeeded, so the owed flag is
    // cleared and the last result is Success.
    ASSERT_TRUE(harness.Tap("ContentCheckPopupView/Card/Ask/Ignore"));
    ASSERT_TRUE(RunUntil([] { return !LevelEndPopUp::MustRunContentCheck; }));
    EXPECT_EQ(ContentCheckController::LastResult(), UpdateContentResult::Success);
    harness.Frames(3);
    EXPECT_EQ(Popup(), nullptr);
}

TEST_F(ContentCheckTest, ASecondCheckWhileOneRunsEndsAtOnceAndTheNextOneRunsNormally) {
    // Makes the server hold its answer until ReleaseHangs(), which keeps the first check running
    // for as long as the test needs.
    server.Server().Script("/api/game/update",
                           DevServer::ScriptedAnswer{200, "", "application/zip", 0, true});
    auto first = controller.RunAsync({});
    ASSERT_TRUE(RunUntil([&] { return Updates() == 1u; }));

    // A separate controller object, so the refusal must come from state that the instances share.
    ContentCheckController other;
    auto second = other.RunAsync({});
    harness.Frames(1);
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_TRUE(log.Contains("[ContentCheckController] Not Run (extra instance)"));
    // The refused check stores no result, and the first one has not ended yet, so there is still
    // none.
    EXPECT_FALSE(ContentCheckController::LastResult().has_value());
    EXPECT_EQ(Updates(), 1u);

    server->ReleaseHangs();
    ASSERT_TRUE(Finish(first));
    ContentCheckController third;
    auto next = third.RunAsync({});
    // Once the first check has ended a new instance is let through. It makes the second request,
    // and the scripted answer no longer applies: nothing is published, hence EmptyFile.
    ASSERT_TRUE(Finish(next));
    EXPECT_EQ(Updates(), 2u);
    EXPECT_EQ(ContentCheckController::LastResult(), UpdateContentResult::EmptyFile);
}

TEST_F(ContentCheckTest, EveryReturnFromTheBackgroundStartsACheckWithTheFirstWording) {
    auto check = controller.RunAsync({});
    ASSERT_TRUE(Finish(check));
    ASSERT_EQ(Updates(), 1u);

    // round is the total number of requests expected so far: one from the check above, then one
    // more for each return.
    for (std::size_t round = 2; round <= 3; ++round) {
        ContentCheckController::SetCurrentCheckCase(ContentCheckController::CheckCase::Completion);
        // Raising true and then false stands for one trip to the background and back.
        Engine::AppLifecycle::OnApplicationPause().Raise(true);
        Engine::AppLifecycle::OnApplicationPause().Raise(false);
        EXPECT_EQ(ContentCheckController::CurrentCheckCase(), ContentCheckController::CheckCase::Initial);
        ASSERT_TRUE(RunUntil([&] { return Updates() == round; })) << round;
        // Waits for the started check to let go of its progress report. If it were still running,
        // the next round's check would be turned away as an extra instance.
        ASSERT_TRUE(RunUntil([] { return ContentCheckController::ProgressReport::LiveInstances() == 0; }));
    }
}

// The popup itself, over the game's template: wording, code, bar, and what a player sees.
class ContentCheckPopupTest : public ::testing::Test {
protected:
    // Sets up the template types and the French texts without a backend or a controller, so the
    // tests call the popup's methods directly.
    ContentCheckPopupTest() {
        Startup::RegisterTemplateTypes();
        auto texts = std::make_shared<LocalizationService>(std::make_shared<CatalogConfigProvider>());
        auto french = texts->SetLanguageAsync(SystemLanguage::French);
        harness.Time().RunUntilDone(french, 100);
        Services::Register<ILocalizationService>(texts);
        localization = texts;
    }

    Testing::StateServices services;
    Testing::SceneHarness harness{Testing::SceneHarness::Options{540, 960, {}}};
    std::shared_ptr<LocalizationService> localization;
};

TEST_F(ContentCheckPopupTest, EachCaseHasItsWordingAndAFailureItsNumber) {
    auto popup = harness.Spawn<ContentCheckPopupView>();
    ASSERT_TRUE(popup);
    const std::vector<std::tuple<ContentCheckCase, const char*, const char*>> cases = {
        {ContentCheckCase::Initial, "CONTENT_CHECK_ASK", "CONTENT_CHECK_ASK_YES"},
        {ContentCheckCase::Completion, "CONTENT_CHECK_ASK_2", "CONTENT_CHECK_ASK_YES_2"},
    };
    for (const auto& [checkCase, ask, yes] : cases) {
        popup->ShowAsk(checkCase);
        EXPECT_EQ(popup->askText->GetText(), localization->GetText(ask));
        EXPECT_EQ(popup->askWaitButtonText->GetText(), localization->GetText(yes));
        EXPECT_TRUE(popup->askPanel->ActiveInHierarchy());
    }
    // A value outside the enumeration is refused with an exception and does not fall back to one
    // of the two wordings.
    EXPECT_THROW(popup->ShowAsk(static_cast<ContentCheckCase>(7)), std::logic_error);

    // ApplyFailure has a number of its own, 104, where UnpackFailure gives 102.
    popup->SetFailureCode(UpdateContentResult::ApplyFailure);
    popup->ShowFailure();
    EXPECT_EQ(popup->failureCodeText->GetText(), "code 104");
    EXPECT_TRUE(popup->failurePanel->ActiveInHierarchy());
    // The question was open until now: showing one panel has to hide the others.
    EXPECT_FALSE(popup->askPanel->ActiveInHierarchy());
    EXPECT_FALSE(popup->loadingPanel->ActiveInHierarchy());
}

TEST_F(ContentCheckPopupTest, TheBarMovesAtItsSpeedBothWaysAndShowsWholePercent) {
    auto popup = harness.Spawn<ContentCheckPopupView>();
    ASSERT_TRUE(popup);
    popup->ShowLoading();
    // Sets the target alone. The bar does not move towards it until StartLoadingBar() is called.
    popup->SetLoadingProgress(0.6f);
    harness.Frames(5);
    EXPECT_EQ(popup->LoadingBarValue(), 0.0f) << "a bar not started stays still";

    popup->StartLoadingBar();
    harness.Advance(0.5);
    // Half a second at 0.777 per second is about 0.39, still short of the target of 0.6.
    EXPECT_NEAR(popup->LoadingBarValue(), 0.777f * 0.5f, 0.03f);
    // The target is reached after 0.6 / 0.777, about 0.77 seconds. The rest of the 1.5 seconds
    // shows that the bar stops there and does not overshoot.
    harness.Advance(1.0);
    EXPECT_FLOAT_EQ(popup->LoadingBarValue(), 0.6f) << "it lands on its target";
    // The space before the percent sign is a non-breaking one, so an ordinary space would not
    // match.
    EXPECT_EQ(popup->loadingText->GetText(), "60\u00A0%");
    // A lower target makes the bar run backwards at the same speed: 0.4 / 0.777 is about 0.51
    // seconds, well within the second allowed.
    popup->SetLoadingProgress(0.2f);
    harness.Advance(1.0);
    EXPECT_FLOAT_EQ(popup->LoadingBarValue(), 0.2f);
    EXPECT_FALSE(popup->IsLoadingBarFilled());
    popup->SetLoadingProgress(1.0f);
    // From 0.2 to 1.0 takes 0.8 / 0.777, about 1.03 seconds, so a plain second would be too short.
    harness.Advance(1.2);
    EXPECT_TRUE(popup->IsLoadingBarFilled());
    EXPECT_EQ(popup->loadingText->GetText(), "100\u00A0%");

    popup->StartLoadingBar();
    EXPECT_EQ(popup->LoadingBarValue(), 0.0f) << "a started bar restarts from empty";
}

TEST_F(ContentCheckPopupTest, EachPanelAsAPlayerSeesIt) {
    auto popup = harness.Spawn<ContentCheckPopupView>();
    ASSERT_TRUE(popup);
    popup->ShowAsk(ContentCheckCase::Initial);
    // The pictures are not compared with anything here; the test asserts that each one could be
    // saved.
    ASSERT_TRUE(harness.SavePng(ScreenFile("content-check-ask.png")));
    popup->ShowAsk(ContentCheckCase::Completion);
    ASSERT_TRUE(harness.SavePng(ScreenFile("content-check-ask-completion.png")));
    popup->ShowLoading();
    popup->StartLoadingBar();
    popup->SetLoadingProgress(0.42f);
    // The bar needs 0.42 / 0.777, about 0.54 seconds, so after one second the picture shows it at
    // rest on its target.
    harness.Advance(1.0);
    ASSERT_TRUE(harness.SavePng(ScreenFile("content-check-loading.png")));
    popup->SetFailureCode(UpdateContentResult::UnpackFailure);
    popup->ShowFailure();
    ASSERT_TRUE(harness.SavePng(ScreenFile("content-check-failure.png")));
    // The shade lies over the whole screen.
    EXPECT_LT(harness.PixelAt(5, 5).r, 0.2f);
}

}  // namespace
}  // namespace Vexo
