/*
 * Runs the game's registration and start-up on a virtual clock and checks what they leave behind:
 * services that can be found, progress values, log lines and backend calls. The fixture resets the
 * process-wide state around each test, so a test registers just what it needs before it calls in.
 * Progress goes from a channel to its reporter, which hands a weighted sum to the bar callback and
 * writes the unweighted mean to the registered ILogService. The later tests run the whole
 * start-up, with the shipped content and with a failing provider, then the log-in gate of the
 * progress sync and the path from a game state to its banner.
 */
#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/SimulatedAudio.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "game/Analysis/ILocalLogService.h"
#include "game/Analysis/ILogService.h"
#include "game/AppConfig/IAppConfigProvider.h"
#include "game/AppleSignIn/IAppleSignInService.h"
#include "game/Backend/Backend.h"
#include "game/Backend/Endpoints/Content/IUpdateConfigStateProvider.h"
#include "game/Configs/GameplayConfig/IGameplayConfigProvider.h"
#include "game/Facebook/FacebookService.h"
#include "game/Facebook/IFacebookService.h"
#include "game/Framework/Ads/IAdsSystem.h"
#include "game/Framework/Analytics/IAnalyticsSystem.h"
#include "game/Framework/Configs/IConfigProvider.h"
#include "game/Framework/GameState/GameStateProvider.h"
#include "game/Framework/GameState/IGameStateProvider.h"
#include "game/Framework/Localization/ILocalizationService.h"
#include "game/Framework/Pooling/ISpawner.h"
#include "game/Framework/Router/IRouter.h"
#include "game/Framework/SaveSystem/ISaveSystem.h"
#include "game/Framework/Services.h"
#include "game/Framework/SharedData/ISharedDataProvider.h"
#include "game/Framework/SharedData/SharedDataProvider.h"
#include "game/Framework/Shop/IShopService.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Framework/Sound/ISoundSystem.h"
#include "game/Framework/Sound/SoundSystem.h"
#include "game/Gameplay/IGameplayStatesService.h"
#include "game/Grids/IGridsProvider.h"
#include "game/JSON/IJsonService.h"
#include "game/Models/Achievement.h"
#include "game/Models/AppConfig.h"
#include "game/Models/GameState.h"
#include "game/Models/GameStateLinks.h"
#include "game/Questions/IQuestionsProvider.h"
#include "game/SpriteProvider/ISpriteProvider.h"
#include "game/Startup.h"
#include "game/Startup/ParallelProgressReporter.h"
#include "game/UI/Modules/AchievementsModule.h"
#include "support/InterceptingSpawner.h"
#include "support/StateFixture.h"
#include "support/TempFolder.h"
#include "support/VirtualTime.h"

namespace Vexo {
namespace {

using Engine::LogCapture;
using Engine::LogLevel;
using Reporter = Startup::ParallelProgressReporter;

// The loading log as the reporter sees it: lines and the stall timer's arms.
class RecordingLog final : public ILogService {
public:
    // Owned copies, since AppendLine receives a view whose text may not outlive the call.
    std::vector<std::string> lines;
    // One entry per SetTimeout call, so comparing its size with that of the lines shows whether a
    // line and the timer's arm go together.
    std::vector<float> timeouts;
    int disposals = 0;

    ILogService& AppendLine(std::string_view text) override {
        lines.emplace_back(text);
        return *this;
    }
    ILogService& SetTimeout(float seconds) override {
        timeouts.push_back(seconds);
        return *this;
    }
    void Dispose() override { ++disposals; }
};

// A fresh process, as far as the locator, the saved preferences and the audio go.
class StartupTest : public ::testing::Test {
protected:
    // The members are constructed before this body runs, so the folder, the virtual clock and the
    // log capture already exist when the preferences are opened. Clearing here as well as in the
    // destructor covers whatever tests outside this fixture left behind.
    StartupTest() {
        Services::Clear();
        Backend::ResetCalls();
        Engine::SceneManager::Main().Reset();
        Engine::Audio::Install(std::make_shared<Engine::SimulatedAudio>());
        Engine::Preferences::Open(folder / "preferences.db");
    }
    // Pending work is cancelled first, so that no queued task runs against scenes, preferences or
    // services that are being taken down. The body ends before the members are destroyed, so the
    // preferences are closed while their folder is still there.
    ~StartupTest() override {
        Engine::Scheduler::Main().CancelAll();
        Engine::SceneManager::Main().Reset();
        Engine::Preferences::Close();
        Engine::Audio::Install(nullptr);
        Services::Clear();
        Backend::ResetCalls();
    }

    Testing::TempFolder folder{true};
    Testing::VirtualTime time;
    LogCapture log;
};

// ---- registration --------------------------------------------------------------------------

template <class T>
bool Found() {
    // A missing service shows itself as ServiceNotFound, which becomes false here so that the
    // table in the test can name each gap instead of stopping at the first. Other exceptions pass
    // through and fail the test.
    try {
        return Services::GetService<T>() != nullptr;
    } catch (const ServiceNotFound&) {
        return false;
    }
}

TEST_F(StartupTest, RegistrationFromAnEmptyLocatorFindsEveryService) {
    // Each constructor that fetches an earlier service would throw "Service not found" here if
    // the order were wrong, since nothing else is registered.
    Task<void> registration;
    ASSERT_NO_THROW(registration = Startup::RegisterServices());
    EXPECT_TRUE(registration.IsCompletedSuccessfully()) << "complete when the call returns";

    // The look-ups run while this list is being built. A service added to it also changes the
    // count of 23 expected below.
    const std::vector<std::pair<std::string, bool>> found = {
        {"IRouter", Found<IRouter>()},
        {"ISpawner", Found<ISpawner>()},
        {"IJsonService", Found<IJsonService>()},
        {"ISaveSystem", Found<ISaveSystem>()},
        {"IConfigProvider", Found<IConfigProvider>()},
        {"IGameplayConfigProvider", Found<IGameplayConfigProvider>()},
        {"ILocalizationService", Found<ILocalizationService>()},
        {"IGameStateProvider", Found<IGameStateProvider>()},
        {"ISoundSystem", Found<ISoundSystem>()},
        {"ISharedDataProvider", Found<ISharedDataProvider>()},
        {"IQuestionsProvider", Found<IQuestionsProvider>()},
        {"IGridsProvider", Found<IGridsProvider>()},
        {"IAppConfigProvider", Found<IAppConfigProvider>()},
        {"IAnalyticsSystem", Found<IAnalyticsSystem>()},
        {"IFacebookService", Found<IFacebookService>()},
        {"IAppleSignInService", Found<IAppleSignInService>()},
        {"ISpriteProvider", Found<ISpriteProvider>()},
        {"IUpdateConfigStateProvider", Found<IUpdateConfigStateProvider>()},
        {"IShopService", Found<IShopService>()},
        {"IAdsSystem", Found<IAdsSystem>()},
        {"IGameplayStatesService", Found<IGameplayStatesService>()},
        {"ILogService", Found<ILogService>()},
        {"ILocalLogService", Found<ILocalLogService>()},
    };
    EXPECT_EQ(found.size(), 23u);
    for (const auto& [name, ok] : found) EXPECT_TRUE(ok) << name;

    // The ads system is the one component on its persistent object.
    EXPECT_NE(Engine::SceneManager::Main().PersistentScene().Find("[MobileAdsComponentSystem]"), nullptr);
    // The gameplay configuration's own start runs on the next frame, once everything is there.
    time.Frames(3);
    // A clean return from RegisterServices says nothing about work put off to a later frame. A
    // failed look-up there would appear as a logged exception, not as a throw in the test.
    EXPECT_FALSE(log.Contains(LogLevel::Exception, "Service not found"));
}

TEST_F(StartupTest, ConstructorsThatFetchServicesNameWhatIsMissing) {
    // What the order protects against: each of these, made before its dependencies, fails
    // naming the first one it looks for.
    struct Case {
        std::string missing;
        std::function<void()> make;
    };
    // Nothing is registered in this test, so each constructor stops at its own first look-up.
    // GameStateProvider stops at ISaveSystem and SoundSystem at IGameStateProvider, which gives
    // the order save system, game state, sound.
    const std::vector<Case> cases = {
        {"ISaveSystem", [] { GameStateProvider provider; }},
        {"IGameStateProvider", [] { SoundSystem system; }},
        {"ISocialNetworkSdk", [] { FacebookService service; }},
    };
    for (const auto& c : cases) {
        try {
            c.make();
            ADD_FAILURE() << "made without " << c.missing;
        } catch (const ServiceNotFound& e) {
            EXPECT_EQ(std::string(e.what()), "Service not found: " + c.missing);
        }
    }
}

// ---- the weighted bar and the loading log ---------------------------------------------------

TEST_F(StartupTest, WeightedBarAndOneLogLinePerWholePercent) {
    // Shared, because the reporter reaches the log through the locator while the test keeps its
    // own pointer to read what was recorded.
    auto backendLog = std::make_shared<RecordingLog>();
    Services::Register<ILogService>(backendLog);
    std::vector<float> bar;
    Reporter reporter([&](float value) { bar.push_back(value); });
    auto backend = reporter.AddChannel(0.45f);
    auto content = reporter.AddChannel(0.55f);

    struct Step {
        Progress* channel;
        float value;
        float bar;         // 0.45 x backend + 0.55 x content
        bool writesLine;   // the unweighted mean crossed a whole percent
        const char* mean;  // as the line shows it
    };
    // The rows build on each other, as a channel keeps its last value. When the backend reports 1
    // with the content at 0.5, the bar is 0.45 x 1 + 0.55 x 0.5 = 0.725, while the line shows the
    // mean (1 + 0.5) / 2 = 75%. Changing the order of the rows changes the expected numbers.
    const std::vector<Step> steps = {
        {&content, 0.0f, 0.0f, true, "(0.0%)"},   // the first report always writes
        {&content, 0.001f, 0.00055f, false, ""},  // mean 0.05%: still 0
        {&content, 0.5f, 0.275f, true, "(25.0%)"},
        {&content, 0.505f, 0.27775f, false, ""},  // 25.25%: still 25
        {&content, 0.5f, 0.275f, false, ""},      // back to 25%: no new line
        {&backend, 1.0f, 0.725f, true, "(75.0%)"},
        {&content, 1.0f, 1.0f, true, "(100.0%)"},
        {&content, 1.0f, 1.0f, false, ""},
    };
    // The running total of expected lines. Comparing it after each step catches a line too many as
    // well as a missing one.
    std::size_t lines = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const auto& step = steps[i];
        step.channel->Report(step.value);
        ASSERT_EQ(bar.size(), i + 1) << "the bar hears every report";
        EXPECT_NEAR(bar.back(), step.bar, 1e-6) << "step " << i;
        if (step.writesLine) ++lines;
        ASSERT_EQ(backendLog->lines.size(), lines) << "step " << i;
        ASSERT_EQ(backendLog->timeouts.size(), lines)
            << "each line, and only a line, re-arms the stall timer";
        if (step.writesLine) {
            EXPECT_NE(backendLog->lines.back().find(step.mean), std::string::npos)
                << backendLog->lines.back();
        }
    }
    for (float t : backendLog->timeouts) EXPECT_EQ(t, 8.0f);
    // The whole line has to match: three or more digits and exactly three decimals after T=, the
    // 8.0 timeout, one bracketed channel list and a percentage with one decimal. The time and the
    // channel values are left open.
    const std::regex shape(R"(\[T=\d{3,}\.\d{3}\] \(t/o=8\.0\) ch=\[[^\]]*\] \(\d+\.\d%\))");
    for (const auto& line : backendLog->lines) EXPECT_TRUE(std::regex_match(line, shape)) << line;
    // Four of the steps write a line, at 0, 25, 75 and 100%, so index 3 is the last one.
    EXPECT_NE(backendLog->lines[3].find("ch=[1;1]"), std::string::npos) << backendLog->lines[3];
}

TEST_F(StartupTest, NestedReporterOfTheBackendCalls) {
    auto backendLog = std::make_shared<RecordingLog>();
    Services::Register<ILogService>(backendLog);
    float bar = -1.0f;
    Reporter outer([&](float value) { bar = value; });
    auto backend = outer.AddChannel(0.45f);
    auto content = outer.AddChannel(0.55f);
    content.Report(1.0f);
    EXPECT_NEAR(bar, 0.55f, 1e-6) << "the content alone fills up to 0.55";

    // The inner reporter's bar callback is a channel of the outer one, so the weights multiply:
    // one full inner channel moves the outer bar by 0.45 x 0.25 = 0.1125, from 0.55 to 0.6625.
    Reporter calls([&](float value) { backend.Report(value); });
    std::vector<Progress> channels;
    for (int i = 0; i < 4; ++i) channels.push_back(calls.AddChannel(0.25f));
    // Taken after the content's report, which has already written an outer line at a mean of 50%.
    const std::size_t before = backendLog->lines.size();
    channels[0].Report(1.0f);
    EXPECT_NEAR(bar, 0.55f + 0.45f * 0.25f, 1e-6);
    channels[1].Report(0.5f);
    EXPECT_NEAR(bar, 0.55f + 0.45f * 0.375f, 1e-6);
    // Both reporters write to the same log: the inner mean (25%, 37.5%) and the outer one.
    EXPECT_EQ(backendLog->lines.size() - before, 4u);
    // The inner line stands first because a reporter writes its own line before it passes the
    // weighted value to its callback.
    EXPECT_NE(backendLog->lines[before].find("ch=[1;0;0;0] (25.0%)"), std::string::npos)
        << backendLog->lines[before];
    // The first channel is at 1 already. A report sets a channel's value and does not add to it,
    // so repeating it must leave the sum right.
    for (auto& c : channels) c.Report(1.0f);
    EXPECT_NEAR(bar, 1.0f, 1e-6);
}

TEST_F(StartupTest, ReporterWithoutALoadingLogOnlyDrivesTheBar) {
    float bar = 0.0f;
    // No ILogService is registered here, since the fixture emptied the locator. The reporter has
    // to take that as a normal case and not let a ServiceNotFound reach the task that reports.
    Reporter reporter([&](float value) { bar = value; });
    auto only = reporter.AddChannel(1.0f);
    only.Report(0.3f);
    EXPECT_NEAR(bar, 0.3f, 1e-6);

    // A task that outlives its reporter reports into nothing.
    Progress late;
    {
        Reporter gone([&](float value) { bar = value; });
        // Assigned to a variable outside the block, so the channel is still there when its
        // reporter is destroyed. At weight 1.0 a report that got through would set the bar to 0.9,
        // so the 0.3 below shows that it was dropped.
        late = gone.AddChannel(1.0f);
    }
    late.Report(0.9f);
    EXPECT_NEAR(bar, 0.3f, 1e-6);
}

// ---- the start-up over the shipped content --------------------------------------------------

TEST_F(StartupTest, StartupOverTheShippedContentFillsTheBarAndMarksTheGameStarted) {
    Startup::RegisterServices().Result();
    // Held by shared pointer and captured by value, so the vector lives as long as any copy of the
    // callback, even when an ASSERT leaves the test early.
    auto bar = std::make_shared<std::vector<float>>();
    auto startup = Startup::InitServices([bar](float v) { bar->push_back(v); });
    ASSERT_TRUE(time.RunUntilDone(startup, 600)) << "the start-up ends";
    ASSERT_TRUE(startup.IsCompletedSuccessfully()) << (startup.IsFaulted() ? "faulted" : "cancelled");

    ASSERT_FALSE(bar->empty());
    EXPECT_NEAR(bar->back(), 1.0f, 1e-5) << "0.45 x 1 + 0.55 x 1";
    float previous = 0.0f;
    for (float v : *bar) {
        EXPECT_GE(v + 1e-6f, previous) << "the bar never goes back";
        previous = v;
    }
    // The backend channel waits for the content: until the content is done the bar stays
    // within the content's share.
    const auto full = std::find_if(bar->begin(), bar->end(), [](float v) { return v > 0.5501f; });
    // Also guards the next line: if the very first value were past the threshold, full - 1 would
    // point before the vector. The 0.0001 above 0.55 leaves room for rounding in the weighted sum.
    ASSERT_NE(full, bar->begin());
    EXPECT_NEAR(*(full - 1), 0.55f, 1e-5) << "the content filled its share before the backend moved";

    auto state = Services::GetService<IGameStateProvider>()->LoadStateAsync().Result();
    EXPECT_TRUE(state->IsGameStarted);
    EXPECT_TRUE(log.Contains("[Startup] hasVexoId=False gameStarted=False"));
    EXPECT_TRUE(log.Contains("[Startup] InitServices elapsed="));
    EXPECT_FALSE(log.Contains(LogLevel::Exception, ""));
    // Only the device log-in and the four calls reach the backend; no Facebook token and no
    // Apple id make their log-ins end without a call.
    EXPECT_EQ(Backend::BackendCalls(), 5);
    EXPECT_EQ(Backend::SyncProgressCalls(), 1);

    // A second run (the router's fallback) starts from zero and sees the saved mark.
    log.Clear();
    // The locator and the preferences are left as the first run had them, so this run reads the
    // state that run marked. It is given no bar callback, which the start-up has to accept.
    auto again = Startup::InitServices({});
    ASSERT_TRUE(time.RunUntilDone(again, 600));
    EXPECT_TRUE(again.IsCompletedSuccessfully());
    EXPECT_TRUE(log.Contains("[Startup] hasVexoId=False gameStarted=True"));
}

// A step of the content that cannot load.
class BrokenQuestions final : public IQuestionsProvider {
public:
    // The error comes inside the returned task and not as a throw from the call, so it surfaces
    // where the start-up awaits this step.
    Task<> InitAsync() override {
        return Task<>::FromException(
            std::make_exception_ptr(std::runtime_error("questions.json is corrupt")));
    }
    void Update(const QuestionList&) override {}
    // Answers a reference, so the empty list is a member and lives as long as the provider.
    const QuestionList& GetAll() const override { return none_; }
    std::shared_ptr<Question> Get(std::string_view) const override { return nullptr; }

private:
    QuestionList none_;
};

TEST_F(StartupTest, AFailingContentStepEndsTheStartupWithItsErrorInsteadOfHanging) {
    Startup::RegisterServices().Result();
    // Has to come after RegisterServices: the later registration takes the place of the shipped
    // provider, while an earlier one would itself be replaced.
    Services::Register<IQuestionsProvider>(std::make_shared<BrokenQuestions>());
    auto bar = std::make_shared<float>(0.0f);
    auto startup = Startup::InitServices([bar](float v) { *bar = v; });
    // The backend branch waits for the content, so a content failure has to release that wait too.
    // Otherwise the run would reach its limit of 600 and answer false.
    ASSERT_TRUE(time.RunUntilDone(startup, 600))
        << "neither the start-up nor the backend branch waits for ever";
    ASSERT_TRUE(startup.IsFaulted());
    try {
        startup.Result();
    } catch (const StartupFailed& e) {
        // The wrapping error has to keep the text of the original one, so that the cause can be
        // read from the exception alone.
        EXPECT_NE(std::string(e.what()).find("questions.json is corrupt"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Startup] Content loading failed: questions.json is corrupt"));
    // The successful run above does log this line, so its absence tells the two endings apart.
    EXPECT_FALSE(log.Contains("[Startup] InitServices elapsed="));
    EXPECT_LT(*bar, 1.0f) << "the bar is not shown full for a start-up that failed";
}

// ---- the progress sync waits for the log-ins -------------------------------------------------

TEST_F(StartupTest, TheShortProgressSyncWaitsForTheLoginsToEnd) {
    // From here until EndLogins a sync is held back: the call returns a pending task and is not
    // counted. Passing frames do not release it, the end of the log-ins does.
    Backend::BeginLogins();
    auto sync = Backend::SyncProgressAsync();
    time.Frames(3);
    EXPECT_EQ(Backend::SyncProgressCalls(), 0) << "nothing goes out before the player is logged in";
    EXPECT_FALSE(sync.IsCompleted());
    Backend::EndLogins();
    ASSERT_TRUE(time.RunUntilDone(sync, 3));
    EXPECT_EQ(Backend::SyncProgressCalls(), 1);

    // Outside the start-up the sync goes out at once.
    auto direct = Backend::SyncProgressAsync();
    EXPECT_EQ(Backend::SyncProgressCalls(), 2);
    EXPECT_TRUE(direct.IsCompleted());
}

TEST_F(StartupTest, LinkedStatesReadTheRegisteredCatalogueAndReachTheSharedBanner) {
    auto catalogue = std::make_shared<AppConfig>();
    auto achievement = std::make_shared<Achievement>();
    achievement->Id = "mots";
    // With a quantity of 1, a single report reaches the achievement and asks for its banner.
    achievement->Quantity = 1;
    catalogue->Achievements = {achievement};
    Services::Register<ISharedDataProvider>(std::make_shared<SharedDataProvider>());
    Services::Register<IAppConfigProvider>(std::make_shared<Testing::FixedAppConfigProvider>(catalogue));
    GameState state;
    state.Link(std::make_shared<GameStateLinks>());
    // Fills the links object that the state already holds, and through it ReportAchievement gets
    // to the catalogue and the banner. The spawner is registered after this, so it has to be
    // looked up when the banner is spawned and not while linking.
    Startup::LinkGameState(*state.Links());

    // The banner's spawn is counted (and fails: no scene here); an unknown id shows none.
    auto spawner = std::make_shared<Testing::InterceptingSpawner>(nullptr);
    spawner->FailNext("AchievementBannerView");
    Services::Register<ISpawner>(spawner);
    state.ReportAchievement("mots");
    state.ReportAchievement("absent", 0);
    // The count takes in spawns that were made to fail, so 1 means that the known id asked for a
    // banner and the unknown one did not.
    EXPECT_EQ(spawner->Count("AchievementBannerView"), 1);
    // A failed spawn must not leave the module marked as showing, or later banners would queue
    // behind one that does not exist.
    EXPECT_FALSE(SharedData::Get<AchievementsModule>()->IsBannerShowing());
}

}  // namespace
}  // namespace Vexo
