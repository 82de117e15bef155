/*
 * Plays the shop's popups on a harness screen, from seeded state through taps to the final result.
 * Each test first puts promos, levels or ad scenarios in place, then opens a popup through its
 * controller or spawns the view directly, and reads labels and visibility by path. A controller's
 * popup is closed by a tap and its task run to the end, while a view spawned directly is disposed
 * by the test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/ui/Text.h"
#include "game/Framework/Shop/Shop.h"
#include "game/Framework/Shop/ShopPurchasePopupController.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Models/AdSharedData.h"
#include "game/Models/GameState.h"
#include "game/Models/Level.h"
#include "game/Models/LevelSharedData.h"
#include "game/Models/PromosSharedData.h"
#include "game/UI/Controllers/NotEnoughQuestionsPopupController.h"
#include "game/UI/Controllers/PromosNotLoadedController.h"
#include "game/UI/Views/NoMoreQuestionsPopupView.h"
#include "game/UI/Views/NotEnoughQuestionsPopupView.h"
#include "game/UI/Views/PromoPackView.h"
#include "game/UI/Views/PromoStep1View.h"
#include "game/UI/Views/ShopPurchaseView.h"
#include "support/AdScenarios.h"
#include "support/ShopScreen.h"

namespace Vexo {
namespace {

using Result = ShopPurchasePopupController::ResultCode;

// The images go below the source directory's build folder and are not compared with anything here;
// the checks read the objects instead.
std::filesystem::path Screens() {
    return std::filesystem::path(VEXO_SOURCE_DIR) / "build" / "screens" / "shop";
}

// Returns a marker instead of failing on a null pointer, so a failed comparison shows whether the
// object or only its text component was absent.
std::string TextAt(Testing::SceneHarness& harness, std::string_view path) {
    auto* object = harness.Find(path);
    if (!object) return "<missing>";
    auto* text = object->GetComponent<Engine::Text>();
    return text ? text->GetText() : "<no text>";
}

// The shop's popups on screen over a seeded state; each popup is written as a PNG.
class ShopScreensTest : public ::testing::Test, public Testing::ShopScreen {
protected:
    // Advances a full second before saving, which lets animations move on but also runs the
    // popup's clocks; the refill countdown below shows the effect. A failed write is recorded
    // without stopping the test.
    void Snap(const std::string& name) {
        harness.Advance(1.0);
        EXPECT_TRUE(harness.SavePng(Screens() / (name + ".png")));
    }
    // The item is looked up when the controller calls the function, not when the purchase starts.
    // The id is captured by value because the parameter is gone once this method returns, while
    // the task may still be running.
    Task<Result> Purchase(std::string id) {
        return ShopPurchasePopupController::StartAsync(
            [id] { return std::static_pointer_cast<IPurchasable>(SharedData::Get<Shop>()->Get(id)); }, {});
    }
};

TEST_F(ShopScreensTest, ABombPackBoughtThroughTheDemonstrationCard) {
    auto level = std::make_shared<Level>();
    level->Id = "level_8";
    // The level and the scenario are set before the popup opens, since its video part is expected
    // to be active from the first picture on.
    SharedData::Get<LevelSharedData>()->CurrentLevel = level;
    Testing::AddAdScenario(AdScenarioType::scenarioPopupBonusBomb, 2, "bomb");
    auto popup = Purchase("bonus_bomb");
    Snap("purchase-bomb");
    // The price has a no-break space before the euro sign; an ordinary space in the expected text
    // would not match.
    EXPECT_EQ(TextAt(harness, "ShopPurchaseView/Window/Buy/Label"), "Acheter 0,99\u00a0€");
    EXPECT_EQ(TextAt(harness, "ShopPurchaseView/Window/Title"), "Bombe × 3");
    ASSERT_NE(harness.Find("ShopPurchaseView/Window/Video"), nullptr);
    EXPECT_TRUE(harness.Find("ShopPurchaseView/Window/Video")->ActiveInHierarchy());

    ASSERT_TRUE(harness.Tap("ShopPurchaseView/Window/Buy"));
    // The confirmation card appears some time after the tap, so the test waits for its button to
    // exist before tapping it.
    ASSERT_TRUE(harness.Time().RunUntil(
        [&] { return harness.Find("StoreConfirmCardView/Card/Buy") != nullptr; }, 100));
    Snap("confirm-card");
    EXPECT_EQ(TextAt(harness, "StoreConfirmCardView/Card/Title"), "3 bombes");
    ASSERT_TRUE(harness.Tap("StoreConfirmCardView/Card/Buy"));
    // Confirming on the card also ends the popup's task, whose result may be read only once it is
    // done.
    ASSERT_TRUE(harness.Time().RunUntilDone(popup, 300));
    EXPECT_EQ(popup.Result(), Result::PurchaseCompleted);
    Snap("after-buying");
    EXPECT_EQ(harness.Find("ShopPurchaseView"), nullptr);
}

TEST_F(ShopScreensTest, PromotionThreeBonusesAndOfflineStatesOfThePurchasePopup) {
    // The pair links the regular pack to its promo version and has to be in place before the
    // purchase starts.
    SharedData::Get<PromosSharedData>()->Config =
        std::make_shared<PromosConfig>(PromosConfig{{{"questions_80", "questions_80_promo"}}, true});
    auto promo = Purchase("questions_80_promo");
    Snap("purchase-questions-promo");
    EXPECT_TRUE(harness.Find("ShopPurchaseView/Window/Promo")->ActiveInHierarchy());
    // Each popup is closed and its task finished before the next opens, because both are found
    // under the same ShopPurchaseView path.
    ASSERT_TRUE(harness.Tap("ShopPurchaseView/Window/Close"));
    ASSERT_TRUE(harness.Time().RunUntilDone(promo, 100));

    auto all = Purchase("bonus_all");
    Snap("purchase-three-bonuses");
    EXPECT_TRUE(harness.Find("ShopPurchaseView/Window/Multi")->ActiveInHierarchy());
    ASSERT_TRUE(harness.Tap("ShopPurchaseView/Window/Close"));
    ASSERT_TRUE(harness.Time().RunUntilDone(all, 100));

    // What a store that cannot sell shows, under the connection error popup.
    auto view = harness.Spawn<ShopPurchaseView>();
    ASSERT_TRUE(view);
    // Calls the view without its controller, passing false for a store that cannot sell.
    view->DisplayItem(SharedData::Get<Shop>()->Get("questions_30"), AdScenarioType::unknown, false);
    Snap("purchase-offline");
    ASSERT_NE(harness.Find("ShopPurchaseView/Window/Offline"), nullptr);
    EXPECT_TRUE(harness.Find("ShopPurchaseView/Window/Offline")->ActiveInHierarchy());
    // Find also returns inactive objects, so finding the button is not enough; its active state in
    // the hierarchy tells whether it shows.
    EXPECT_FALSE(harness.Find("ShopPurchaseView/Window/Buy")->ActiveInHierarchy());
    view->Dispose();
}

// Which buttons the purchase popup shows while the store is refreshed, when it cannot sell and
// when it can, with the bomb pack's video allowed or not.
TEST_F(ShopScreensTest, ThePurchasePopupsButtonsFollowTheStoreAndTheVideo) {
    Testing::AddAdScenario(AdScenarioType::scenarioPopupBonusBomb, 2, "bomb");
    // The online flag has three states: empty while the store is being refreshed, false when it
    // cannot sell and true when it can.
    struct Case {
        const char* name;
        std::optional<bool> isOnline;
        bool videoAllowed;
        bool video, buy, offline, loader;
    };
    // The first row allows the video yet expects only the loader, so refreshing overrides the
    // video. Once the store has answered, the video depends on its own permission alone and can
    // appear beside the offline notice.
    const Case cases[] = {
        {"refreshing", std::nullopt, true, false, false, false, true},
        {"cannot sell, video allowed", false, true, true, false, true, false},
        {"cannot sell, no video", false, false, false, false, true, false},
        {"sells, video allowed", true, true, true, true, false, false},
        {"sells, no video", true, false, false, true, false, false},
    };
    // One view serves all the cases, so each DisplayItem call must also hide what the case before
    // it had shown.
    auto view = harness.Spawn<ShopPurchaseView>();
    ASSERT_TRUE(view);
    // An absent part and an inactive one both count as not shown.
    const auto shown = [&](std::string_view part) {
        const auto* object = harness.Find(std::string("ShopPurchaseView/Window/") + std::string(part));
        return object != nullptr && object->ActiveInHierarchy();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The permission has to be set before DisplayItem, which decides on the video button.
        ads->allowRewarded = c.videoAllowed;
        view->DisplayItem(SharedData::Get<Shop>()->Get("bonus_bomb"), AdScenarioType::scenarioPopupBonusBomb,
                          c.isOnline);
        EXPECT_EQ(shown("Video"), c.video);
        EXPECT_EQ(shown("Buy"), c.buy);
        EXPECT_EQ(shown("Offline"), c.offline);
        EXPECT_EQ(shown("Loader"), c.loader);
        EXPECT_TRUE(shown("Close"));
    }
    // The last case hides the video button, but its label can still be read because TextAt does
    // not look at the active state.
    EXPECT_NE(TextAt(harness, "ShopPurchaseView/Window/Video/Label").find('2'), std::string::npos)
        << "the scenario's quantity";
    view->Dispose();
}

TEST_F(ShopScreensTest, TheNotEnoughPopupCountsLiveAndTurnsToEnoughWithARefill) {
    Testing::AddAdScenario(AdScenarioType::scenarioNomoreQuestionInMap, 5);
    // The level asks for 10 questions and 3 are reported missing, so the player starts with 7.
    auto popup = NotEnoughQuestionsPopupController::StartAsync(10, {});
    Snap("not-enough");
    EXPECT_EQ(TextAt(harness, "NotEnoughQuestionsPopupView/Bubble/Missing"),
              "Questions manquantes pour lancer ce niveau\u00a0: 3");
    // The open popup starts the refill clock, one question every 300 s; a second has passed.
    EXPECT_EQ(TextAt(harness, "NotEnoughQuestionsPopupView/Timer/Countdown").substr(0, 4), "04:5");

    // The wall clock jumps (the game was in the background): the popup credits the refills it
    // finds due and counts again, the clock starting a fresh period.
    auto& clock = harness.Time().Clock();
    // A jump of 301 s covers one period of 300 s, which takes the player from 7 questions to 8.
    clock.SetUtcNow(clock.UtcNow().AddSeconds(301));
    harness.Frames(2);
    EXPECT_EQ(TextAt(harness, "NotEnoughQuestionsPopupView/Bubble/Missing"),
              "Questions manquantes pour lancer ce niveau\u00a0: 2");
    // The leftover second is not carried over. The new period has run for only a moment, and
    // rounding down turns just under 300 s into 04:59.
    EXPECT_EQ(TextAt(harness, "NotEnoughQuestionsPopupView/Timer/Countdown"), "04:59");
    EXPECT_FALSE(harness.Find("NotEnoughQuestionsPopupView/Continue")->ActiveInHierarchy());

    // Another 601 s covers two periods, so 8 + 2 = 10 reaches the required number and the popup
    // changes to its "enough" state.
    clock.SetUtcNow(clock.UtcNow().AddSeconds(601));
    harness.Frames(2);
    EXPECT_TRUE(harness.Find("NotEnoughQuestionsPopupView/Continue")->ActiveInHierarchy());
    EXPECT_FALSE(harness.Find("NotEnoughQuestionsPopupView/Video")->ActiveInHierarchy());
    EXPECT_FALSE(harness.Find("NotEnoughQuestionsPopupView/Bubble/Title")->ActiveInHierarchy())
        << "no \"not enough\" title over the enough text";
    Snap("not-enough-then-enough");
    ASSERT_TRUE(harness.Tap("NotEnoughQuestionsPopupView/Continue"));
    ASSERT_TRUE(harness.Time().RunUntilDone(popup, 200));
    EXPECT_TRUE(popup.Result());
    // The state is loaded afresh from the provider, so the total is checked apart from what the
    // popup displays.
    auto load = provider->LoadStateAsync();
    ASSERT_TRUE(harness.Time().RunUntilDone(load, 10));
    EXPECT_EQ(load.Result()->Questions(), 10) << "three refills, each credited once";
}

TEST_F(ShopScreensTest, TheOtherOffersAndNotices) {
    Testing::AddAdScenario(AdScenarioType::scenarioNomoreQuestionIngame, 3);
    // With an empty list of pairs and the flag set, the popup is expected to show its promo button
    // in place of the buy button.
    SharedData::Get<PromosSharedData>()->Config = std::make_shared<PromosConfig>(PromosConfig{{}, true});
    auto noMore = harness.Spawn<NoMoreQuestionsPopupView>();
    ASSERT_TRUE(noMore);
    Snap("no-more-questions");
    EXPECT_TRUE(harness.Find("NoMoreQuestionsPopupView/Promo")->ActiveInHierarchy());
    EXPECT_FALSE(harness.Find("NoMoreQuestionsPopupView/Buy")->ActiveInHierarchy());
    noMore->Dispose();
    // Thirty frames let the disposed view go before the next one is spawned.
    harness.Frames(30);

    auto pack = harness.Spawn<PromoPackView>();
    ASSERT_TRUE(pack);
    Snap("promo-pack");
    EXPECT_EQ(TextAt(harness, "PromoPackView/Window/QuestionAmount"), "15");
    pack->Dispose();
    harness.Frames(30);

    auto notice = PromosNotLoadedController::StartAsync({});
    Snap("promos-not-loaded");
    ASSERT_TRUE(harness.Tap("PromosNotLoadedPopupView/Card/Ok"));
    ASSERT_TRUE(harness.Time().RunUntilDone(notice, 100));

    Testing::AddAdScenario(AdScenarioType::scenarioBonus, 2, "bomb");
    auto offer = harness.Spawn<PromoStep1View>();
    ASSERT_TRUE(offer);
    // The same view shows the offer for false and the gain for true, so both pictures come from
    // one spawn.
    offer->SetState(false);
    Snap("bonus-offer");
    offer->SetState(true);
    Snap("bonus-gain");
    EXPECT_NE(TextAt(harness, "PromoStep1View/Bubble/Text").find("2 × bomb"), std::string::npos);
    offer->Dispose();
}

TEST(NotEnoughQuestionsCountdown, MinutesAndSecondsRoundDown) {
    // 125.7 s drops its fraction and becomes 2 x 60 + 5. Minutes run past 59 instead of turning
    // into hours, as 3725 = 62 x 60 + 5 shows, and 59.99 does not round up to a minute.
    EXPECT_EQ(NotEnoughQuestionsPopupView::CountdownText(125.7f), "02:05");
    EXPECT_EQ(NotEnoughQuestionsPopupView::CountdownText(3725.0f), "62:05");
    EXPECT_EQ(NotEnoughQuestionsPopupView::CountdownText(59.99f), "00:59");
}

}  // namespace
}  // namespace Vexo
