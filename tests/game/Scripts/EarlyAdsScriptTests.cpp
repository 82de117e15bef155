#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/platform/DesktopAdNetworkSdk.h"
#include "engine/platform/DesktopStandIns.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneObject.h"
#include "game/Framework/Ads/MissionCounter.h"
#include "game/Framework/Analytics/AppTrackingController.h"
#include "game/Framework/Services.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Framework/Sound/SoundSystem.h"
#include "game/Scripts/AdManagerEarly.h"
#include "game/Scripts/MissionAdsScript.h"
#include "game/Scripts/SampleAdsScript.h"
#include "game/Scripts/pubMission.h"
#include "game/Startup.h"
#include "game/UI/WorldMap2D/MapCameraControl.h"
#include "support/RecordingServices.h"
#include "support/SceneHarness.h"
#include "support/StateServices.h"

namespace Vexo {
namespace {

using Engine::PlatformStandInsConfig;

// Answers the stand-in's cards as the test says.
class CardPlayer final : public Engine::IAdCardPresenter {
public:
    std::function<void()> Present(Card card, std::function<void()> rewardEarned,
                                  std::function<void()> closed) override {
        // Nothing is called back here: the card stays up until the test calls close, and earn
        // first if the reward is due. The callbacks of a newer card replace those of the one
        // before.
        cards.push_back(card);
        earn = std::move(rewardEarned);
        close = std::move(closed);
        return [] {};
    }

    std::vector<Card> cards;
    // Both functions are empty until a card has been presented, and calling an empty std::function
    // throws, so tests check the cards first.
    std::function<void()> earn;
    std::function<void()> close;
};

class EarlyAdsTest : public ::testing::Test {
public:
    EarlyAdsTest() {
        // The tracking state is static and outlives the fixture, so it is reset here and again in
        // the destructor; otherwise an answer given in one test would reach the next.
        AppTrackingController::Reset();
        Startup::RegisterTemplateTypes();
        services.RegisterStateProvider();
        services.configs->Add<EarlyAdsConfig>("EarlyAdsConfig", R"({
            "bannerId": "early/banner", "interstitialId": "early/interstitial",
            "rewardedId": "early/rewarded", "nativeId": "early/native",
            "keyword": "mots croisés", "minimumIntervalSeconds": 180})");
        sound = std::make_shared<SoundSystem>();
        // Music and sound start switched on, so that a card silencing them and its closing
        // restoring them can both be seen.
        sound->SwitchMusic(true);
        sound->SwitchSound(true);
        Services::Register<ISoundSystem>(sound);
        // With these default settings the scripts load without waiting for an answer. The universe
        // test registers a consent that does ask.
        Services::Register<Engine::ITrackingConsent>(
            std::make_shared<Engine::DesktopTrackingConsent>(PlatformStandInsConfig::Tracking{}));
        Services::Register<ILocalizationService>(std::make_shared<Testing::RecordingLocalization>());
        Fresh();
    }
    ~EarlyAdsTest() override { AppTrackingController::Reset(); }

    // A new launch's ad network, and no early interstitial shown yet.
    void Fresh() {
        PlatformStandInsConfig::Ads config;
        // A load takes one second, so a few frames see it requested but not finished, while
        // advancing two seconds sees it through.
        config.defaults.delaySeconds = 1.0;
        sdk = std::make_shared<Engine::DesktopAdNetworkSdk>(config);
        sdk->SetPresenter(player);
        Services::Register<Engine::IAdNetworkSdk>(sdk);
        // The time of the last interstitial lives in shared data, not in the ad network object, so
        // replacing the latter does not clear it.
        SharedData::Get<EarlyAdsPacing>()->lastShownAt.reset();
        player->cards.clear();
    }

    template <class T>
    T& Add() {
        // Each call makes a new holder, so two calls give two separate components; a test removes
        // one by destroying its Owner(). T must provide Name.
        auto& holder =
            Engine::SceneObject::Create(std::string(T::Name), nullptr, Engine::TransformKind::Plain);
        return holder.AddComponent<T>();
    }

    // Counts the loads of one kind on the current sdk. Fresh replaces the sdk, so the count starts
    // again from 0 with each case.
    int Loads(bool rewarded = false) const {
        int n = 0;
        for (const auto& call : sdk->Loads()) n += call.rewarded == rewarded ? 1 : 0;
        return n;
    }
    bool Covered() const { return harness.Find("LoadingOverlay") != nullptr; }

    // Declared before the harness and so destroyed after it: the services are still there while
    // the scene is torn down.
    Testing::StateServices services;
    Testing::SceneHarness harness{Testing::SceneHarness::Options{540, 960, {}}};
    std::shared_ptr<SoundSystem> sound;
    std::shared_ptr<CardPlayer> player = std::make_shared<CardPlayer>();
    std::shared_ptr<Engine::DesktopAdNetworkSdk> sdk;
    Engine::LogCapture log;
};

TEST_F(EarlyAdsTest, TheMapCameraShowsAnInterstitialOnceTheMissionCountReachesFive) {
    struct Case {
        int stored;
        int gridStarts;  // levels begun before the map opens
        bool shows;
        int after;
    };
    // The stored count plus the level starts is what counts: 4 + 1 = 5 shows and goes back to 0, 3
    // + 1 = 4 does not show and stays 4, and 5 + 2 = 7 shows as well, since the test is for
    // reaching five, not for equalling it.
    const std::vector<Case> cases = {
        {4, 1, true, 0},   // the count reaches 5
        {3, 1, false, 4},  // not yet
        {7, 0, true, 0},   // past 5: it comes back to 0 all the same
        {5, 2, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Fresh();
        MissionCounter counter;
        counter.Set(c.stored);
        for (int i = 0; i < c.gridStarts; ++i) counter.Increment();
        // Added after the counter has its final value, because the script reads it when it starts.
        auto& camera = Add<MissionAdsScript>();
        harness.Advance(2.0);
        EXPECT_EQ(counter.Value(), c.after);
        EXPECT_TRUE(log.Contains("ADS GO !!"));
        // Below five no ad is even requested, so the load count is 0 and not just the card count.
        EXPECT_EQ(Loads(), c.shows ? 1 : 0);
        ASSERT_EQ(player->cards.size(), c.shows ? 1u : 0u);
        if (c.shows) {
            EXPECT_TRUE(log.Contains("Interstitial ad loaded !!"));
            EXPECT_EQ(sdk->Loads()[0].request.keywords, std::vector<std::string>{"mots croisés"});
            EXPECT_TRUE(Covered());
            EXPECT_FALSE(sound->MusicEnabled());
            // The overlay and the muted music last as long as the card. A few frames after the
            // close let the script take both back.
            player->close();
            harness.Frames(3);
            EXPECT_FALSE(Covered());
            EXPECT_TRUE(sound->MusicEnabled() && sound->SoundFxEnabled());
        }
        // Removes this camera and runs a frame before the next case, so that two scripts do not
        // act on the same counter.
        camera.Owner().Destroy();
        harness.Frames(1);
    }
    EXPECT_TRUE(sdk->MainThreadEvents());
}

TEST_F(EarlyAdsTest, TheMissionCountMovesAtTheStartOfAPubMission) {
    MissionCounter counter;
    counter.Set(2);
    Add<pubMission>();
    harness.Frames(2);
    EXPECT_EQ(counter.Value(), 3);
    // Set before any frame has run, so the component sees it when it starts and sets the count to
    // 0 instead of adding 1. The first component is still in the scene but counted once at its
    // start, so it does not disturb the 0.
    Add<pubMission>().commencement = true;
    harness.Frames(2);
    EXPECT_EQ(counter.Value(), 0);
    EXPECT_TRUE(log.Contains("mission Pub : 0"));
}

TEST_F(EarlyAdsTest, TheUniverseInterstitialKeepsItsIntervalAndWaitsForTheAnswer) {
    // The universe-selection view starts as the sample script does, startPub on.
    Services::Register<Engine::ITrackingConsent>(
        std::make_shared<Engine::DesktopTrackingConsent>(PlatformStandInsConfig::Tracking{true, 0.5, true}));
    auto* first = &Add<SampleAdsScript>();
    // Five seconds are far more than the one-second load needs, so the absence of a load comes
    // from the wait for the answer.
    harness.Advance(5.0);
    EXPECT_TRUE(log.Contains("ADS GO !! : "));
    EXPECT_EQ(Loads(), 0) << "nothing asked for before the tracking answer";
    ASSERT_TRUE(
        harness.Time().RunUntil([&] { return harness.Find("AppTrackingView/Panel/Yes") != nullptr; }, 30));
    ASSERT_TRUE(harness.Tap("AppTrackingView/Panel/Yes"));
    harness.Advance(3.0);
    ASSERT_EQ(player->cards.size(), 1u);
    // Yes was tapped, so the request may be personalised.
    EXPECT_FALSE(sdk->Loads()[0].request.nonPersonalized);
    player->close();
    harness.Advance(1.0);
    first->Owner().Destroy();

    harness.Advance(60.0);
    auto& again = Add<SampleAdsScript>();
    harness.Advance(3.0);
    EXPECT_EQ(Loads(), 1) << "a minute later: none";
    EXPECT_TRUE(log.Contains("No interstitial: the previous one showed"));
    again.Owner().Destroy();

    // The first card showed at least 1 + 60 + 3 + 120 = 184 seconds ago, past the configured 180.
    // The refused attempt in between did not restart the interval, or only about 123 seconds would
    // have passed and this one would be refused too.
    harness.Advance(120.0);
    Add<SampleAdsScript>();
    harness.Advance(3.0);
    EXPECT_EQ(Loads(), 2);
    EXPECT_EQ(player->cards.size(), 2u) << "three minutes after the first";
}

TEST_F(EarlyAdsTest, AnInterstitialThatLoadsAfterItsViewHasGoneIsDropped) {
    auto& view = Add<SampleAdsScript>();
    harness.Frames(3);
    ASSERT_EQ(Loads(), 1);
    // The view goes while its load is still running. When the ad arrives it is destroyed and not
    // shown, so no card and no overlay appear without a view to take them down.
    view.Owner().Destroy();
    harness.Advance(3.0);
    EXPECT_TRUE(player->cards.empty());
    EXPECT_FALSE(Covered());
    EXPECT_EQ(sdk->Destroyed(), 1);
    EXPECT_TRUE(log.Contains("dropped"));
}

TEST_F(EarlyAdsTest, AnEarlyManagerAsksToShowBeforeItsAdHasLoadedAndThenHoldsIt) {
    auto& manager = Add<AdManagerEarly>();
    harness.Advance(3.0);
    EXPECT_TRUE(log.Contains("Intersititial ad not ready!!"));
    // The request to show came before the load had finished and is not repeated when the ad
    // arrives, so the ad is held and no card appears.
    EXPECT_TRUE(manager.Ads().HoldsInterstitial());
    EXPECT_TRUE(player->cards.empty());
}

TEST_F(EarlyAdsTest, ARewardedAdAddsAHundredCoinsOnlyWhenEarned) {
    auto& store = Engine::Preferences::Store();
    store.SetInt("totalCoins", 20);
    auto& script = Add<SampleAdsScript>();
    // Switched off before the first frame, so the script does not start an interstitial of its own
    // and the cards seen here are the rewarded ones.
    script.startPub = false;
    harness.Frames(1);
    // Loads, shows and closes one rewarded ad. An ASSERT that fails in here leaves just the
    // lambda, and the test goes on with the failure recorded.
    const auto watch = [&](bool toTheEnd) {
        script.Ads().LoadRewardedAd();
        harness.Advance(2.0);
        ASSERT_TRUE(script.Ads().HoldsRewarded());
        script.Ads().ShowRewardedAd();
        harness.Frames(3);
        ASSERT_TRUE(player->cards.back().rewarded);
        // The reward has to be reported before the close; leaving it out plays a viewer who stops
        // early.
        if (toTheEnd) player->earn();
        harness.Frames(2);
        player->close();
        harness.Frames(3);
    };
    watch(true);
    // 20 coins plus 100. The second run, closed without earning, leaves the total at 120.
    EXPECT_EQ(store.GetInt("totalCoins"), 120);
    EXPECT_TRUE(log.Contains("Give reward to player !!"));
    watch(false);
    EXPECT_EQ(store.GetInt("totalCoins"), 120);
    // The ad shown before is used up, so another showing needs a new load first.
    script.Ads().ShowRewardedAd();
    EXPECT_TRUE(log.Contains("Rewarded ad not ready"));
}

TEST_F(EarlyAdsTest, TheWorldMapCameraRunsTheMissionStart) {
    MissionCounter counter;
    counter.Set(6);
    auto& holder = Engine::SceneObject::Create("Camera", nullptr, Engine::TransformKind::Plain);
    holder.SetActive(false);  // its input needs a whole map; only its start is wanted here
    // Start is called by hand on the inactive holder. The count of 6 is past five, so the map's
    // own camera must show a card and bring the count back to 0, as MissionAdsScript does.
    holder.AddComponent<MapCameraControl>().Start();
    harness.Advance(2.0);
    EXPECT_EQ(counter.Value(), 0);
    EXPECT_TRUE(log.Contains("Ads Initialised !!"));
    ASSERT_EQ(player->cards.size(), 1u);
    EXPECT_TRUE(Covered());
    player->close();
    harness.Frames(3);
    EXPECT_FALSE(Covered());
}

}  // namespace
}  // namespace Vexo
