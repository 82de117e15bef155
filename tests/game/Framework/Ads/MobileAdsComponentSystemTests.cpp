#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/log/Log.h"
#include "engine/platform/DesktopAdNetworkSdk.h"
#include "engine/platform/DesktopStandIns.h"
#include "engine/scene/SceneObject.h"
#include "game/Framework/Ads/MobileAdsComponentSystem.h"
#include "game/Framework/Ads/MockAdsSystem.h"
#include "game/Framework/Analytics/AppTrackingController.h"
#include "game/Framework/Services.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Framework/Sound/SoundSystem.h"
#include "game/Startup.h"
#include "support/RecordingServices.h"
#include "support/SceneHarness.h"
#include "support/StateServices.h"

namespace Vexo {
namespace {

using Engine::LogLevel;
using Engine::PlatformStandInsConfig;
using Order = MobileAdsComponentSystem::RequestOrder;

// Phone and tablet share the same unit ids, so the tests do not depend on which of the two the
// device counts as. The two test devices must turn up again in the request configuration.
constexpr std::string_view AdsConfigText = R"({
    "entries": [{"buildType": 8,
                 "androidPhoneInterstitialId": "unit/interstitial", "androidTabletInterstitialId": "unit/interstitial",
                 "androidPhoneRewardedId": "unit/rewarded", "androidTabletRewardedId": "unit/rewarded"}],
    "testDevices": [{"id": "device-a", "description": "A"}, {"id": "device-b", "description": "B"}]
})";

// The card the stand-in presents, answered by the test.
class ScriptedPresenter final : public Engine::IAdCardPresenter {
public:
    // Stores both callbacks instead of calling them, so the test decides when the reward and the
    // close happen. With throws set it fails before recording anything, which leaves the cards and
    // callbacks of the show before untouched. The returned closure captures this, so the presenter
    // must outlive it.
    std::function<void()> Present(Card card, std::function<void()> rewardEarned,
                                  std::function<void()> closed) override {
        if (throws) throw std::runtime_error("The card could not be drawn.");
        cards.push_back(card);
        earn = std::move(rewardEarned);
        close = std::move(closed);
        return [this] { ++dismissed; };
    }

    bool throws = false;
    std::vector<Card> cards;
    // Callbacks of the latest card; the next Present replaces them. They are empty until a card
    // has been presented, and calling an empty std::function throws, so a test first lets the show
    // get as far as its card.
    std::function<void()> earn;
    std::function<void()> close;
    int dismissed = 0;
};

// Forwards to the stand-in and notes from which threads the SDK called back.
class ThreadWatchingSdk final : public Engine::IAdNetworkSdk {
public:
    explicit ThreadWatchingSdk(std::shared_ptr<Engine::IAdNetworkSdk> inner) : inner_(std::move(inner)) {}

    void SetRaiseAdEventsOnMainThread(bool value) override { inner_->SetRaiseAdEventsOnMainThread(value); }
    void SetIosAppPauseOnBackground(bool value) override { inner_->SetIosAppPauseOnBackground(value); }
    void SetRequestConfiguration(Engine::AdRequestConfiguration c) override {
        inner_->SetRequestConfiguration(std::move(c));
    }
    void Initialize(std::function<void(std::vector<Engine::AdapterStatus>)> done) override {
        inner_->Initialize(std::move(done));
    }
    void LoadInterstitial(const std::string& id, const Engine::AdRequest& r,
                          Engine::FullScreenAdLoaded done) override {
        inner_->LoadInterstitial(id, r, std::move(done));
    }
    void LoadRewarded(const std::string& id, const Engine::AdRequest& r,
                      Engine::FullScreenAdLoaded done) override {
        inner_->LoadRewarded(id, r, std::move(done));
    }
    std::shared_ptr<Engine::IBannerView> CreateBannerView(const std::string& id,
                                                          Engine::BannerPosition p) override {
        return inner_->CreateBannerView(id, p);
    }
    // Looks at the thread twice: once when an action is handed over, and again when it runs. The
    // first count proves that a worker took part, the second must stay zero. The wrapped action
    // captures this, so the watcher has to live until the queued actions have run.
    void RunOnMainThread(std::function<void()> action) override {
        if (!Engine::Scheduler::Main().IsMainThread()) ++fromWorker;
        inner_->RunOnMainThread([this, action = std::move(action)] {
            if (!Engine::Scheduler::Main().IsMainThread()) ++ranOffMain;
            action();
        });
    }

    // Atomic because a worker can raise the count while the test's own thread goes on.
    std::atomic<int> fromWorker{0};
    std::atomic<int> ranOffMain{0};

private:
    std::shared_ptr<Engine::IAdNetworkSdk> inner_;
};

class AdsServiceTest : public ::testing::Test {
public:
    // The tracking controller and the shared ad settings are reached statically and outlive a
    // test, so they are set to a known state here and cleared again in the destructor. Music and
    // effects start switched on, otherwise Muted would hold before any ad was shown.
    AdsServiceTest() {
        AppTrackingController::Reset();
        Startup::RegisterTemplateTypes();
        provider = services.RegisterStateProvider();
        services.configs->Add<MobileAdsConfig>("MobileAdsConfig", AdsConfigText);
        sound = std::make_shared<SoundSystem>();
        sound->SwitchMusic(true);
        sound->SwitchSound(true);
        Services::Register<ISoundSystem>(sound);
        Services::Register<Engine::ITrackingConsent>(
            std::make_shared<Engine::DesktopTrackingConsent>(PlatformStandInsConfig::Tracking{}));
        Services::Register<ILocalizationService>(std::make_shared<Testing::RecordingLocalization>());
        // Short enough for Start: half a second of start delay and one second of load delay end at
        // about 1.5 seconds, inside the 2 seconds it advances.
        config.initDelaySeconds = 0.5;
        config.countdownSeconds = 5.0;
        config.defaults.delaySeconds = 1.0;
        // An empty list, not a null one: AddScenario dereferences the pointer without checking it.
        SharedData::Get<AdSharedData>()->AdSettings = std::make_shared<AdSettings>();
    }
    ~AdsServiceTest() override {
        AppTrackingController::Reset();
        SharedData::Get<AdSharedData>()->AdSettings.reset();
    }

    // The service over the stand-in as configured, started and given time to load both kinds.
    MobileAdsComponentSystem& Start(std::shared_ptr<Engine::IAdNetworkSdk> over = nullptr) {
        sdk = std::make_shared<Engine::DesktopAdNetworkSdk>(config);
        sdk->SetPresenter(presenter);
        // Registered before the component is started, because the service under test reaches the
        // network through this registration.
        Services::Register<Engine::IAdNetworkSdk>(over ? over : std::shared_ptr<Engine::IAdNetworkSdk>(sdk));
        auto& holder = Engine::SceneObject::Create("Ads", nullptr, Engine::TransformKind::Plain);
        ads = Engine::Ref<MobileAdsComponentSystem>(&holder.AddComponent<MobileAdsComponentSystem>());
        // Kept in a member so that a test can ask afterwards how the start ended; the time it
        // needs passes in the Advance below.
        init = ads->InitAsync();
        harness.Advance(2.0);
        return *ads;
    }

    // Appends to the shared list, so scenarios add up within a test until the list is replaced.
    // The type is stored as its name, since the scenario field holds text. Quantity is the same
    // for each, and only the active flag and the capping vary.
    void AddScenario(AdScenarioType type, bool active, int capping) {
        auto scenario = std::make_shared<AdScenario>();
        scenario->scenario = std::string(ToString(type));
        scenario->is_active = active;
        scenario->capping = capping;
        scenario->quantity = 3;
        SharedData::Get<AdSharedData>()->AdSettings->push_back(scenario);
    }

    // The cover is recognised by the name of its scene object, so renaming the overlay would make
    // the checks for a cover fail.
    bool Covered() const { return harness.Find("LoadingOverlay") != nullptr; }
    // Muted and Restored are not opposites: with only one of music and effects switched off, both
    // answer false. A half-finished mute or restore is therefore caught by either check.
    bool Muted() const { return !sound->MusicEnabled() && !sound->SoundFxEnabled(); }
    bool Restored() const { return sound->MusicEnabled() && sound->SoundFxEnabled(); }

    Testing::StateServices services;
    Testing::SceneHarness harness{Testing::SceneHarness::Options{540, 960, {}}};
    std::shared_ptr<GameStateProvider> provider;
    std::shared_ptr<SoundSystem> sound;
    PlatformStandInsConfig::Ads config;
    std::shared_ptr<ScriptedPresenter> presenter = std::make_shared<ScriptedPresenter>();
    std::shared_ptr<Engine::DesktopAdNetworkSdk> sdk;
    Engine::Ref<MobileAdsComponentSystem> ads;
    Task<void> init;
    Engine::LogCapture log;
};

TEST(RequestOrderTest, EqualLoadErrorsWaitLongerEachTimeAndAnotherErrorStartsAgain) {
    struct Step {
        int code;
        std::string domain;
        std::string message;
        int repeats;
        float wait;
        bool exception;
    };
    // The waits grow from 3 to 10, 60 and 300 seconds and then stay at 300. Errors are equal when
    // code and domain match; the message does not count, so the first five steps reach repeats 4
    // despite their different texts. A new domain at the sixth step and a new code at the seventh
    // each start again at 0 and 3 seconds.
    const std::vector<Step> steps = {
        {3, "net", "no fill", 0, 3.0f, false},     {3, "net", "still none", 1, 10.0f, false},
        {3, "net", "none again", 2, 60.0f, false}, {3, "net", "none", 3, 300.0f, true},
        {3, "net", "none", 4, 300.0f, false},      {3, "other", "none", 0, 3.0f, false},
        {2, "other", "none", 0, 3.0f, false},      {2, "other", "none", 1, 10.0f, false},
    };
    Engine::LogCapture log;
    Order order("Interstitial");
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const auto& step = steps[i];
        // Without clearing, a line logged by an earlier step could satisfy the checks of this one,
        // and the exception line would still be found after the step that wrote it.
        log.Clear();
        order.Prepare();
        order.HandleLoadAdError(step.code, step.domain, step.message);
        SCOPED_TRACE(i);
        // Asserted rather than expected, because the next line dereferences the record.
        ASSERT_TRUE(order.LoadError());
        EXPECT_EQ(order.LoadError()->Repeats, step.repeats);
        EXPECT_FLOAT_EQ(order.Timer(), step.wait);
        EXPECT_FALSE(order.IsBusy());
        EXPECT_TRUE(log.Contains(LogLevel::Error,
                                 "LoadAdError (Interstitial, repeats = " + std::to_string(step.repeats) +
                                     ") - code " + std::to_string(step.code) + ", domain " + step.domain +
                                     ", \"" + step.message + "\""));
        // In a run of equal errors the exception is logged once, at the fourth (repeats 3), where
        // the wait first reaches 300 seconds. The fifth has the same wait but must not log it
        // again.
        EXPECT_EQ(log.Contains(LogLevel::Exception, "LoadAdError (Interstitial) - code 3, domain net"),
                  step.exception);
    }
    // A show error counts on its own record and leaves the wait alone.
    order.Prepare();
    // Code 3 in domain "net" already occurred five times among the load errors, yet the show
    // record starts at 0. The last load error left a wait of 10 seconds, and that must still
    // stand.
    order.HandleShowAdError(3, "net", "x");
    EXPECT_EQ(order.ShowError()->Repeats, 0);
    EXPECT_FLOAT_EQ(order.Timer(), 10.0f);
    EXPECT_FALSE(order.IsBusy());
}

TEST(MobileAdsConfigTest, TheFirstEntryServingTheBuildGivesTheUnitOfThePlatformAndDevice) {
    using Platform = MobileAdsConfig::Platform;
    // Names each id after its entry, so a result tells both which entry was chosen and which field
    // was read. No rewarded id is set for phones, which is why the phone cases expect an empty
    // one.
    auto entry = [](BuildType flags, const std::string& name) {
        MobileAdsConfig::Entry e;
        e.buildType = flags;
        e.androidPhoneInterstitialId = name + "/android-phone";
        e.androidTabletInterstitialId = name + "/android-tablet";
        e.iosPhoneInterstitialId = name + "/ios-phone";
        e.iosTabletInterstitialId = name + "/ios-tablet";
        e.androidTabletRewardedId = name + "/android-tablet-rewarded";
        e.iosTabletRewardedId = name + "/ios-tablet-rewarded";
        return e;
    };
    struct Case {
        std::vector<MobileAdsConfig::Entry> entries;
        BuildType build;
        DeviceType device;
        Platform platform;
        std::string interstitial;  // empty: no entry serves the build
        std::string rewarded;
    };
    const BuildType both = BuildType::Production | BuildType::Test;
    // In the first case the build is Production: "test" lacks that flag, "both" has it and wins
    // over the exact match "prod" behind it, so order counts and not closeness. In the last case
    // the build is Editor and Test together: "editor" shares just one flag and is passed over, so
    // an entry must carry all flags of the build.
    const std::vector<Case> cases = {
        {{entry(BuildType::Test, "test"), entry(both, "both"), entry(BuildType::Production, "prod")},
         BuildType::Production,
         DeviceType::Phone,
         Platform::Android,
         "both/android-phone",
         ""},
        {{entry(BuildType::Test, "test")},
         BuildType::Production,
         DeviceType::Phone,
         Platform::Android,
         "",
         ""},
        {{entry(BuildType::Production, "prod")},
         BuildType::Production,
         DeviceType::Tablet,
         Platform::Ios,
         "prod/ios-tablet",
         "prod/ios-tablet-rewarded"},
        {{entry(BuildType::Production, "prod")},
         BuildType::Production,
         DeviceType::Tablet,
         Platform::Android,
         "prod/android-tablet",
         "prod/android-tablet-rewarded"},
        {{entry(BuildType::Production, "prod")},
         BuildType::Production,
         DeviceType::Phone,
         Platform::Ios,
         "prod/ios-phone",
         ""},
        {{entry(BuildType::Editor, "editor"), entry(BuildType::Editor | BuildType::Test, "both")},
         BuildType::Editor | BuildType::Test,
         DeviceType::Phone,
         Platform::Android,
         "both/android-phone",
         ""},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        MobileAdsConfig config;
        config.entries = cases[i].entries;
        const auto* chosen = config.EntryFor(cases[i].build);
        // An empty interstitial id marks the case without a matching entry; the loop moves on
        // because there is no entry to read ids from.
        if (cases[i].interstitial.empty()) {
            EXPECT_EQ(chosen, nullptr);
            continue;
        }
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(chosen->GetInterstitial(cases[i].device, cases[i].platform), cases[i].interstitial);
        EXPECT_EQ(chosen->GetRewarded(cases[i].device, cases[i].platform), cases[i].rewarded);
    }
}

TEST_F(AdsServiceTest, StartsTheNetworkWithItsTestDevicesThenKeepsOneAdOfEachKindLoaded) {
    auto& system = Start();
    ASSERT_TRUE(init.IsCompletedSuccessfully());
    EXPECT_TRUE(system.IsInited());
    EXPECT_TRUE(sdk->IosPause());
    // The order is part of the check: the simulator comes first, then the configured devices as
    // the config lists them.
    EXPECT_EQ(sdk->RequestConfiguration().testDeviceIds,
              (std::vector<std::string>{"SIMULATOR", "device-a", "device-b"}));
    EXPECT_TRUE(log.Contains("[Vexo.MobileAdsComponentSystem] Initialized"));
    EXPECT_TRUE(log.Contains("[Vexo.MobileAdsComponentSystem] Initialized (DesktopAdNetwork - Ready - "));
    EXPECT_TRUE(log.Contains("[Vexo.MobileAdsComponentSystem] new InterstitialAd(unit/interstitial)"));
    EXPECT_TRUE(log.Contains("Interstitial ad loaded !!DesktopAdNetwork interstitial"));
    EXPECT_TRUE(system.IsInterstitialAvailable());
    EXPECT_TRUE(system.IsRewardedAvailable());
    // Both loads were over at about 1.5 seconds, so a service that kept requesting while it held
    // an ad would show more than two by now.
    ASSERT_EQ(sdk->Loads().size(), 2u) << "one load per kind while the ads are held";
    EXPECT_FALSE(sdk->Loads()[0].request.nonPersonalized);

    // A second start does nothing more.
    auto again = system.InitAsync();
    harness.Advance(1.0);
    // Counted at the SDK, so a second start that reached the network again would show here even if
    // its task ended well.
    EXPECT_EQ(sdk->Inits(), 1);
}

TEST_F(AdsServiceTest, AfterTheTrackingRefusalEveryRequestIsNonPersonalised) {
    Services::Register<Engine::ITrackingConsent>(
        std::make_shared<Engine::DesktopTrackingConsent>(PlatformStandInsConfig::Tracking{true, 0.5, false}));
    auto load = provider->LoadStateAsync();
    harness.Time().RunUntilDone(load, 100);
    // The refusal is written into the loaded state before Start, so that even the first request
    // has to carry it.
    load.Result()->UserData.iosAppTrackingPopupShown = true;
    load.Result()->UserData.iosRejectedAppTracking = true;
    Start();
    ASSERT_TRUE(init.IsCompletedSuccessfully());
    // An empty list would let the loop below pass without checking a single request.
    ASSERT_FALSE(sdk->Loads().empty());
    for (const auto& call : sdk->Loads()) EXPECT_TRUE(call.request.nonPersonalized) << call.unitId;
}

TEST_F(AdsServiceTest, APaidShowClearsTheLoadErrorALoadAloneDoesNot) {
    config.defaults.fill = false;
    auto& system = Start();
    // The first load fails at about 1.5 seconds, the retry follows after a 3 second wait and fails
    // at about 5.5. The clock now reaches 6.5, inside the 10 second wait that the second equal
    // error brings.
    harness.Advance(4.5);  // a second failure after the first wait
    ASSERT_TRUE(system.OrderInterstitial()->LoadError());
    EXPECT_EQ(system.OrderInterstitial()->LoadError()->Repeats, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Interstitial ad failed to loadCode: 3, Domain: desktop.ads"));

    // The 10 second wait that began at about 5.5 ends near 15.5 and the load takes one more
    // second; advancing 11 seconds to 17.5 covers both.
    sdk->Config().defaults.fill = true;
    harness.Advance(11.0);
    ASSERT_TRUE(system.HoldsInterstitial());
    EXPECT_TRUE(system.OrderInterstitial()->LoadError()) << "a load alone keeps the error";

    auto show = system.ShowInterstitialAsync();
    harness.Frames(3);  // the paid event arrives as the ad opens
    EXPECT_FALSE(system.OrderInterstitial()->LoadError());
    presenter->close();
    ASSERT_TRUE(harness.Time().RunUntilDone(show, 10));
}

TEST_F(AdsServiceTest, AShowCoversTheScreenAndMutesUntilItEndsAlsoWhenItThrows) {
    // Interstitial shows are counted under this scenario, as the check on ScenarioShows further
    // down relies on.
    AddScenario(AdScenarioType::scenarioPopupMap, true, 5);
    auto& system = Start();
    auto show = system.ShowInterstitialAsync();
    harness.Frames(3);
    EXPECT_TRUE(Covered());
    EXPECT_TRUE(Muted());
    ASSERT_EQ(presenter->cards.size(), 1u);
    EXPECT_FALSE(presenter->cards[0].rewarded);
    presenter->close();
    ASSERT_TRUE(harness.Time().RunUntilDone(show, 10));
    // Read for its side effect: Result rethrows what the show threw, so a failed show cannot pass
    // unnoticed here.
    show.Result();
    harness.Frames(2);
    EXPECT_FALSE(Covered());
    EXPECT_TRUE(Restored());
    EXPECT_EQ(system.ScenarioShows[AdScenarioType::scenarioPopupMap], 1);

    // The next interstitial loads; its card cannot be drawn.
    harness.Advance(2.0);
    ASSERT_TRUE(system.IsInterstitialAvailable());
    // The presenter's exception travels through the show to its task. The overlay and the mute
    // must be undone on that way out as well, or the player would be left with a covered, silent
    // game.
    presenter->throws = true;
    auto failing = system.ShowInterstitialAsync();
    ASSERT_TRUE(harness.Time().RunUntilDone(failing, 10));
    EXPECT_THROW(failing.Result(), std::runtime_error);
    harness.Frames(2);
    EXPECT_FALSE(Covered());
    EXPECT_TRUE(Restored());
    // The showing flag has to fall on the failure path too, not only when an ad closes.
    EXPECT_FALSE(system.IsShowingInterstitial());
}

TEST_F(AdsServiceTest, ARewardedVideoAnswersNoneFalseOrTrueAndIgnoresItsToken) {
    AddScenario(AdScenarioType::scenarioMission, true, 10);
    struct Case {
        const char* name;
        std::function<void(AdsServiceTest&)> play;  // what happens while it shows
        bool loaded;
        // Three outcomes need three values: no value when no video was shown, false when it was
        // closed too early, true when the reward was earned.
        std::optional<bool> answer;
    };
    const std::vector<Case> cases = {
        {"closed before the reward", [](AdsServiceTest& t) { t.presenter->close(); }, true, false},
        {"watched to the end",
         [](AdsServiceTest& t) {
             t.presenter->earn();
             t.harness.Frames(2);
             t.presenter->close();
         },
         true, true},
        {"nothing loaded", [](AdsServiceTest&) {}, false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (ads) ads->Owner().Destroy();
        config.defaults.fill = c.loaded;
        auto& system = Start();
        ASSERT_EQ(system.IsRewardedAvailable(), c.loaded);
        CancellationSource source;
        auto show = system.ShowRewardedVideoAsync(AdScenarioType::scenarioMission, source.Token());
        harness.Frames(2);
        // Cancelled while the video is on screen. The following frames give the service the chance
        // to react, and the show must still be running after them.
        source.Cancel();
        harness.Frames(2);
        if (c.loaded) {
            EXPECT_FALSE(show.IsCompleted()) << "the token does not end the show";
            // The presenter is shared by all cases and its cards pile up, so the current one is
            // the last.
            EXPECT_TRUE(presenter->cards.back().rewarded);
        }
        c.play(*this);
        ASSERT_TRUE(harness.Time().RunUntilDone(show, 10));
        EXPECT_EQ(show.Result(), c.answer);
        // The count follows whether a video was shown, not the answer: one closed before the
        // reward counts as a show too.
        EXPECT_EQ(system.ScenarioShows[AdScenarioType::scenarioMission], c.loaded ? 1 : 0);
        harness.Frames(2);
        EXPECT_FALSE(Covered());
        EXPECT_TRUE(Restored());
    }
}

TEST_F(AdsServiceTest, AFailedShowAnswersNoneAndARewardedVideoReloadsAfterEachShow) {
    AddScenario(AdScenarioType::scenarioBonus, true, 10);
    auto& system = Start();
    const auto rewardedLoads = [&] {
        int n = 0;
        for (const auto& call : sdk->Loads()) n += call.rewarded ? 1 : 0;
        return n;
    };
    ASSERT_EQ(rewardedLoads(), 1);
    auto watched = system.ShowRewardedVideoAsync(AdScenarioType::scenarioBonus, {});
    harness.Frames(2);
    // The close follows with no frame in between, so the reward must be remembered even when both
    // events arrive together.
    presenter->earn();
    presenter->close();
    ASSERT_TRUE(harness.Time().RunUntilDone(watched, 10));
    EXPECT_EQ(watched.Result(), std::optional<bool>(true));
    harness.Advance(2.0);
    EXPECT_EQ(rewardedLoads(), 2) << "a fresh video after the show";
    ASSERT_TRUE(system.IsRewardedAvailable());

    // The second video is already held, so this reaches only the third. Showing the second ends
    // normally and loads the third; the third fails to show and is replaced by the fourth, which
    // gives the total of 4 at the end.
    sdk->Config().defaults.show = PlatformStandInsConfig::AdShowOutcome::Failed;
    harness.Advance(0.1);
    // The held ad keeps the answer it was loaded with; the next one fails to show.
    auto first = system.ShowRewardedVideoAsync(AdScenarioType::scenarioBonus, {});
    harness.Frames(2);
    presenter->close();
    ASSERT_TRUE(harness.Time().RunUntilDone(first, 10));
    harness.Advance(2.0);
    auto failed = system.ShowRewardedVideoAsync(AdScenarioType::scenarioBonus, {});
    ASSERT_TRUE(harness.Time().RunUntilDone(failed, 10));
    EXPECT_EQ(failed.Result(), std::nullopt);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "ShowAdError (Rewarded, repeats = 0) - code 3, domain desktop.ads"));
    harness.Advance(2.0);
    EXPECT_EQ(rewardedLoads(), 4);
}

TEST_F(AdsServiceTest, AScenarioShowsOnlyWhenEverythingAllowsIt) {
    struct Case {
        const char* name;
        std::function<void(AdsServiceTest&)> arrange;  // before the start
        bool allowed;
    };
    // Static, so the lambdas in the table can name it without capturing it.
    static constexpr auto type = AdScenarioType::scenarioNomoreQuestionInMap;
    // The first case meets the conditions, and each later one takes a single condition away, so a
    // wrong answer points to the check that went missing.
    const std::vector<Case> cases = {
        {"allowed", [](AdsServiceTest& t) { t.AddScenario(type, true, 2); }, true},
        {"no scenario", [](AdsServiceTest& t) { t.AddScenario(AdScenarioType::scenarioMission, true, 2); },
         false},
        {"inactive", [](AdsServiceTest& t) { t.AddScenario(type, false, 2); }, false},
        {"capping of 0", [](AdsServiceTest& t) { t.AddScenario(type, true, 0); }, false},
        {"nothing loaded",
         [](AdsServiceTest& t) {
             t.AddScenario(type, true, 2);
             t.config.defaults.fill = false;
         },
         false},
        {"consent pending",
         [](AdsServiceTest& t) {
             t.AddScenario(type, true, 2);
             Services::Register<Engine::ITrackingConsent>(std::make_shared<Engine::DesktopTrackingConsent>(
                 PlatformStandInsConfig::Tracking{true, 0.5, true}));
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Whatever a case may have altered is put back first: the scenario list, the tracking
        // state, the consent and the fill setting. Arrange has to run after this and before Start.
        SharedData::Get<AdSharedData>()->AdSettings = std::make_shared<AdSettings>();
        AppTrackingController::Reset();
        Services::Register<Engine::ITrackingConsent>(
            std::make_shared<Engine::DesktopTrackingConsent>(PlatformStandInsConfig::Tracking{}));
        config.defaults.fill = true;
        c.arrange(*this);
        auto& system = Start();
        EXPECT_EQ(system.DoesScenarioAllowRewarded(type), c.allowed);
        // Destroyed before the next case starts its own component, so that two services never work
        // side by side on the same registrations.
        if (ads) ads->Owner().Destroy();
        harness.Frames(1);
    }

    // Shows this launch up to the capping.
    SharedData::Get<AdSharedData>()->AdSettings = std::make_shared<AdSettings>();
    // The last case left its pending consent registered, so it has to be replaced once more. The
    // fill setting needs no reset, because the loop sets it to true before each case.
    AppTrackingController::Reset();
    Services::Register<Engine::ITrackingConsent>(
        std::make_shared<Engine::DesktopTrackingConsent>(PlatformStandInsConfig::Tracking{}));
    AddScenario(AdScenarioType::scenarioPopupMap, true, 1);
    auto& system = Start();
    EXPECT_TRUE(system.DoesScenarioAllowInterstitial());
    auto show = system.ShowInterstitialAsync();
    harness.Frames(2);
    presenter->close();
    ASSERT_TRUE(harness.Time().RunUntilDone(show, 10));
    harness.Advance(2.0);
    // A fresh ad must be loaded at this point, otherwise the refusal below could come from the
    // missing ad instead of the capping.
    ASSERT_TRUE(system.IsInterstitialAvailable());
    EXPECT_FALSE(system.DoesScenarioAllowInterstitial()) << "the capping is reached";
    // One show out of one allowed: the index counts the shows so far, and reaching the capping is
    // enough to refuse the next.
    EXPECT_EQ(system.GetInterstitialCapping().ShowIndex, 1);
    EXPECT_EQ(system.GetInterstitialCapping().ShowCapping, 1);
}

TEST_F(AdsServiceTest, AShowThatNeverEndsFailsAfterItsTimeOut) {
    config.defaults.show = PlatformStandInsConfig::AdShowOutcome::None;
    auto& system = Start();
    auto interstitial = system.ShowInterstitialAsync();
    // The two advances close in on the limit: still open at 89 seconds, ended at 90.5.
    harness.Advance(89.0);
    EXPECT_FALSE(interstitial.IsCompleted());
    EXPECT_TRUE(Covered());
    harness.Advance(1.5);
    // The time-out is written to the log as an error, but the task itself ends without an
    // exception, so a caller awaiting the show simply goes on.
    ASSERT_TRUE(interstitial.IsCompletedSuccessfully());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The interstitial never ended"));
    harness.Frames(2);
    EXPECT_FALSE(Covered());
    EXPECT_TRUE(Restored());
    EXPECT_GE(sdk->Destroyed(), 1);
    harness.Advance(2.0);
    EXPECT_TRUE(system.IsInterstitialAvailable()) << "a fresh ad replaces the dropped one";

    auto rewarded = system.ShowRewardedVideoAsync(AdScenarioType::scenarioBonus, {});
    // Rewarded videos get a longer limit than interstitials: still open at 149 seconds, ended at
    // 150.5. The answer is then none, not false, as for a video that was never shown.
    harness.Advance(149.0);
    EXPECT_FALSE(rewarded.IsCompleted());
    harness.Advance(1.5);
    ASSERT_TRUE(rewarded.IsCompleted());
    EXPECT_EQ(rewarded.Result(), std::nullopt);
    harness.Frames(2);
    EXPECT_FALSE(Covered());
    EXPECT_TRUE(Restored());
}

TEST_F(AdsServiceTest, AnswersFromAWorkerThreadReachTheStateOnlyOnTheMainLoop) {
    config.callbacksOnWorker = true;
    AddScenario(AdScenarioType::scenarioBonus, true, 3);
    auto watcher = std::make_shared<ThreadWatchingSdk>(nullptr);
    // The watcher wraps the stand-in Start makes.
    sdk = std::make_shared<Engine::DesktopAdNetworkSdk>(config);
    sdk->SetPresenter(presenter);
    watcher = std::make_shared<ThreadWatchingSdk>(sdk);
    Services::Register<Engine::IAdNetworkSdk>(watcher);
    auto& holder = Engine::SceneObject::Create("Ads", nullptr, Engine::TransformKind::Plain);
    ads = Engine::Ref<MobileAdsComponentSystem>(&holder.AddComponent<MobileAdsComponentSystem>());
    init = ads->InitAsync();
    // Worker threads run on real time, which the harness clock does not move, so each frame is
    // paired with a millisecond of sleep. After 2000 rounds it gives up and returns the
    // condition's last state, so a lost callback fails the assertion instead of hanging the test.
    const auto runUntil = [&](const std::function<bool()>& done) {
        for (int i = 0; i < 2000 && !done(); ++i) {
            harness.Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    };
    ASSERT_TRUE(runUntil([&] { return ads->IsRewardedAvailable(); }));
    auto show = ads->ShowRewardedVideoAsync(AdScenarioType::scenarioBonus, {});
    ASSERT_TRUE(runUntil([&] { return !presenter->cards.empty(); }));
    presenter->earn();
    presenter->close();
    ASSERT_TRUE(runUntil([&] { return show.IsCompleted(); }));
    EXPECT_EQ(show.Result(), std::optional<bool>(true));
    // Keeps the next check meaningful: zero actions run off the main thread proves nothing unless
    // callbacks really came from a worker.
    EXPECT_GT(watcher->fromWorker.load(), 3)
        << "the start, the load and the ad's events came from the SDK's thread";
    EXPECT_EQ(watcher->ranOffMain.load(), 0);
}

TEST_F(AdsServiceTest, TheMockAsksTheScenarioOfTheTypeAskedAndAlwaysEarnsTheReward) {
    AddScenario(AdScenarioType::scenarioBonus, true, 2);
    AddScenario(AdScenarioType::scenarioMission, false, 2);
    MockAdsSystem mock;
    // One show is entered by hand against a capping of 1, so this scenario is used up before the
    // mock is first asked.
    mock.scenarioShows[AdScenarioType::scenarioTimeoutStep2] = 1;
    AddScenario(AdScenarioType::scenarioTimeoutStep2, true, 1);
    struct Case {
        AdScenarioType type;
        bool allowed;
        std::string warning;
    };
    // Each refusal must name its reason in the warning: an inactive scenario is printed in full,
    // an unknown one as null, and a used-up one with its shows against the capping. An empty text
    // means that no warning is looked for.
    const std::vector<Case> cases = {
        {AdScenarioType::scenarioBonus, true, ""},
        {AdScenarioType::scenarioMission, false, "remoteScenario={\"id\":0,\"scenario\":\"scenarioMission\""},
        {AdScenarioType::scenarioNomoreQuestionInMap, false,
         "(scenarioNomoreQuestionInMap) => false; remoteScenario=null"},
        {AdScenarioType::scenarioTimeoutStep2, false, "(scenarioTimeoutStep2) => false; shows=[1/1]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.type));
        log.Clear();
        EXPECT_EQ(mock.DoesScenarioAllowRewarded(c.type), c.allowed);
        if (!c.warning.empty()) {
            EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning));
        }
        auto show = mock.ShowRewardedVideoAsync(c.type, {});
        if (!c.allowed) {
            // A refused show is over at once, with no time advanced, and its answer is none.
            ASSERT_TRUE(show.IsCompleted());
            EXPECT_EQ(show.Result(), std::nullopt);
            continue;
        }
        EXPECT_TRUE(log.Contains("[MockAdsSystem] ShowRewardedVideoAsync(scenarioBonus) show [0/2]"));
        // The mock's video lasts about a second: still running at 0.9, over at 1.1, and the reward
        // comes without any presenter or close.
        harness.Advance(0.9);
        EXPECT_FALSE(show.IsCompleted());
        harness.Advance(0.2);
        ASSERT_TRUE(show.IsCompleted());
        EXPECT_EQ(show.Result(), std::optional<bool>(true));
    }
    EXPECT_FALSE(mock.DoesScenarioAllowInterstitial()) << "the backend sent no map scenario";
}

}  // namespace
}  // namespace Vexo
