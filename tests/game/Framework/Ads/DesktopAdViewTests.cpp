/*
 * Shows the desktop ad card in a test scene and drives it with simulated time and taps. Present
 * takes a rewarded flag, a count in seconds and two callbacks, which raise earned and closed. The
 * tests stop shortly before and after the end of a five-second count to pin down when the close
 * button and the reward appear, and that a dismissed card calls neither callback.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "game/Framework/Ads/DesktopAdPresenter.h"
#include "game/Framework/Configs/CatalogConfigProvider.h"
#include "game/Framework/Localization/LocalizationService.h"
#include "game/Framework/Services.h"
#include "game/Startup.h"
#include "support/SceneHarness.h"

namespace Vexo {
namespace {

class DesktopAdCardTest : public ::testing::Test {
protected:
    // The template types and the French texts are in place before a test presents a card. The
    // language loads asynchronously, so the harness runs its clock until that task is done.
    DesktopAdCardTest() {
        Startup::RegisterTemplateTypes();
        auto texts = std::make_shared<LocalizationService>(std::make_shared<CatalogConfigProvider>());
        auto french = texts->SetLanguageAsync(SystemLanguage::French);
        harness.Time().RunUntilDone(french, 100);
        Services::Register<ILocalizationService>(texts);
    }

    // Pictures go below build/ in the source folder; the tests check only that saving worked, not
    // what the image shows.
    static std::filesystem::path Screen(const char* name) {
        return std::filesystem::path(VEXO_SOURCE_DIR) / "build" / "screens" / name;
    }

    Testing::SceneHarness harness;
    DesktopAdPresenter presenter;
    int earned = 0;
    int closed = 0;
};

TEST_F(DesktopAdCardTest, AnInterstitialCountsDownBeforeItCanBeClosed) {
    presenter.Present(
        {false, 5.0}, [this] { ++earned; }, [this] { ++closed; });
    // 2.2 of the 5 seconds have passed, so the close button exists but is inactive and a tap on it
    // has to fail.
    harness.Advance(2.2);
    ASSERT_NE(harness.Find("DesktopAdView/Card"), nullptr);
    ASSERT_NE(harness.Find("DesktopAdView/Close"), nullptr);
    EXPECT_FALSE(harness.Find("DesktopAdView/Close")->ActiveSelf()) << "no close button during the count";
    EXPECT_FALSE(harness.Tap("DesktopAdView/Close"));
    EXPECT_TRUE(harness.Find("DesktopAdView/Countdown")->ActiveSelf());
    ASSERT_TRUE(harness.SavePng(Screen("desktop-ad-interstitial.png")));

    // The total is now 5.2 seconds, just past the count.
    harness.Advance(3.0);
    ASSERT_TRUE(harness.Tap("DesktopAdView/Close"));
    // The frames after the tap leave time for the card to be removed and its callback to run
    // before the checks.
    harness.Frames(3);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(earned, 0);
    EXPECT_EQ(harness.Find("DesktopAdView"), nullptr);
}

TEST_F(DesktopAdCardTest, ARewardedCardEarnsItsRewardWhenTheCountEnds) {
    presenter.Present(
        {true, 5.0}, [this] { ++earned; }, [this] { ++closed; });
    harness.Advance(4.5);
    EXPECT_EQ(earned, 0);
    // From 4.5 to 5.1 seconds: the reward comes from the count ending, with no tap needed.
    harness.Advance(0.6);
    EXPECT_EQ(earned, 1);
    EXPECT_EQ(closed, 0) << "the player closes it";
    ASSERT_NE(harness.Find("DesktopAdView/Card/Reward"), nullptr);
    EXPECT_TRUE(harness.Find("DesktopAdView/Card/Reward")->ActiveSelf());
    ASSERT_TRUE(harness.SavePng(Screen("desktop-ad-rewarded.png")));
    ASSERT_TRUE(harness.Tap("DesktopAdView/Close"));
    harness.Frames(3);
    EXPECT_EQ(closed, 1);
    // Closing must not grant the reward a second time.
    EXPECT_EQ(earned, 1);
}

TEST_F(DesktopAdCardTest, ACardTakenDownUnheardTellsNothing) {
    auto dismiss = presenter.Present(
        {true, 5.0}, [this] { ++earned; }, [this] { ++closed; });
    harness.Advance(1.0);
    ASSERT_NE(harness.Find("DesktopAdView"), nullptr);
    dismiss();
    // Seven seconds in all, well past the count of five, so a timer that survived the dismissal
    // would have shown itself. Both counters only go up, so a sum of 0 means that neither callback
    // ran.
    harness.Advance(6.0);
    EXPECT_EQ(harness.Find("DesktopAdView"), nullptr);
    EXPECT_EQ(earned + closed, 0);
}

}  // namespace
}  // namespace Vexo
