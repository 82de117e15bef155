/*
 * Drives the shop, promotion and video popups to their results with a scripted player and checks
 * the results, the granted items, the views shown and the error texts. The usual order is to queue
 * what the store or the ads will answer, schedule the button press, start the controller and run
 * frames until it ends. Presses are scheduled before that run, because it returns only after the
 * popup has ended. One test outside the fixture registers a store service over a demonstration
 * store and uses a contract server to count purchases and sync posts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../Backend/BackendFixture.h"
#include "engine/platform/DesktopInAppStore.h"
#include "game/Analysis/DummyLocalLogService.h"
#include "game/AppleSignIn/AppleSignInService.h"
#include "game/Backend/Backend.h"
#include "game/Configs/GameplayConfig/GameplayConfigProvider.h"
#include "game/Framework/Ads/RewardedVideoController.h"
#include "game/Framework/Shop/PromoPackController.h"
#include "game/Framework/Shop/PromoStep1Controller.h"
#include "game/Framework/Shop/Shop.h"
#include "game/Framework/Shop/ShopPurchasePopupController.h"
#include "game/Framework/Shop/StoreService.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Models/AdSharedData.h"
#include "game/Models/PromoPackSharedData.h"
#include "game/Models/PromoStep1SharedData.h"
#include "game/Models/PromosSharedData.h"
#include "game/Shop/ShopQuestionsPack.h"
#include "support/AdScenarios.h"
#include "support/ContractServer.h"
#include "support/RealTimeFrames.h"
#include "support/ScriptedPlayer.h"

namespace Vexo {
namespace {

using Result = ShopPurchasePopupController::ResultCode;
using Testing::PlayerAction;

// The popups over the scripted player, its scripted store and the shipped catalogue.
class ShopPopupTest : public ::testing::Test {
protected:
    ShopPopupTest() {
        // Run drives the frames until the shop is ready, so the tests can ask it for items right
        // away.
        auto init = shop->InitAsync();
        player.Run(init);
    }

    ShopPurchasePopupController::ItemSource Item(std::string id) {
        // Gives the popup a function, so the item is looked up when the popup asks for it. The id
        // is captured by value, since the parameter is gone by then.
        return [id] { return std::static_pointer_cast<IPurchasable>(SharedData::Get<Shop>()->Get(id)); };
    }
    Result Open(const ShopPurchasePopupController::ItemSource& item) {
        const auto popup = ShopPurchasePopupController::StartAsync(item, {});
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(player.Run(popup));
        return popup.Result();
    }

    // Must stay ahead of shop: members are constructed in this order, so the shared data is
    // fetched with the player already set up.
    Testing::ScriptedPlayer player;
    std::shared_ptr<Shop> shop = SharedData::Get<Shop>();
};

TEST_F(ShopPopupTest, ThePurchasePopupsButtonsAndWhatEachEndsWith) {
    struct Case {
        const char* name;
        int button;
        bool storeSells;
        Result result;
        int bombsAdded;
    };
    const Case cases[] = {
        {"close", 0, true, Result::Cancelled, 0},
        {"buy", 1, true, Result::PurchaseCompleted, 3},
        {"buy refused by the store", 1, false, Result::Error, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = player.State().Bombs;
        // The close case buys nothing and leaves its queued answer behind. Without this clear, the
        // leftover true would shift the answers, and the refused purchase would get a true instead
        // of its false.
        player.Store().purchases.Clear();
        player.Store().purchases.Queue(c.storeSells);
        // Counted from the player's present time, since the clock runs on from case to case.
        player.At(player.Now() + 0.5, PlayerAction::Button(c.button, "ShopPurchaseView"));
        EXPECT_EQ(Open(Item("bonus_bomb")), c.result);
        // Bombs bought in one case stay for the next, so the check is on the difference: 3 for one
        // bomb pack, 0 otherwise.
        EXPECT_EQ(player.State().Bombs, before + c.bombsAdded);
        EXPECT_EQ(player.Spawner().Live("ShopPurchaseView"), 0);
    }
    EXPECT_GE(player.Store().inits, 3) << "each opening prepares the store again";
}

TEST_F(ShopPopupTest, TheVideoIsOfferedForASingleBonusDuringALevelAndOnlyItsEndEarnsTheReward) {
    auto& ads = player.Ads();
    // No level: no video for the bomb pack.
    player.At(player.Now() + 0.5, PlayerAction::Button(0, "ShopPurchaseView"));
    Open(Item("bonus_bomb"));
    // The closing 0 in the recorded call stands for no video on offer.
    EXPECT_EQ(player.Count("ShopPurchaseView.DisplayItem(bonus_bomb, online, 0)"), 1);

    // From here on a level is running. The three-bonus pack comes first, to show that a level
    // alone does not bring the video.
    player.StartLevel(8, {"CHAT"});
    player.At(player.Now() + 0.5, PlayerAction::Button(0, "ShopPurchaseView"));
    Open(Item("bonus_all"));
    EXPECT_EQ(player.Count("ShopPurchaseView.DisplayItem(bonus_all, online, 0)"), 1)
        << "a three-bonus pack has none";

    struct Case {
        bool earned;
        Result result;
    };
    // An unwatched video is no failed purchase: Cancelled, so no error popup follows.
    for (const Case c : {Case{true, Result::ReplacedWithRewardedAds}, Case{false, Result::Cancelled}}) {
        // Queued before button 2 starts the video; true means watched to its end, false closed
        // before it.
        ads.videos.Queue(c.earned);
        player.At(player.Now() + 0.5, PlayerAction::Button(2, "ShopPurchaseView"));
        EXPECT_EQ(Open(Item("bonus_bomb")), c.result);
        EXPECT_EQ(ads.videoScenarios.back(), AdScenarioType::scenarioPopupBonusBomb);
    }
    // Covers all four openings above, including the one whose video was not watched.
    EXPECT_TRUE(player.errorTexts.empty());
}

TEST_F(ShopPopupTest, AStoreThatCannotSellShowsTheConnectionErrorOnceAndClosesThePopup) {
    player.Store().ready = false;
    // The press answers the error popup. None is scheduled for the purchase view, so that view has
    // to close by itself or the run would not end.
    player.At(player.Now() + 0.5, PlayerAction::Ok("ErrorsPopupView"));
    EXPECT_EQ(Open(Item("questions_30")), Result::Cancelled);
    ASSERT_EQ(player.errorTexts.size(), 1u);
    EXPECT_EQ(player.errorTexts[0], player.Localization().GetText("POPUP_ERROR_SHOP_CONNECTION"));
    // The text stops after "offline", which leaves the last argument of the call open.
    EXPECT_EQ(player.Count("ShopPurchaseView.DisplayItem(questions_30, offline"), 1);
    EXPECT_TRUE(player.Store().purchased.empty());
}

TEST_F(ShopPopupTest, AnEarlyOrCancelledEndNeverHandsOnThePreviousPurchase) {
    // A real purchase first, so that there is a PurchaseCompleted which the next popup could
    // wrongly hand on.
    player.At(player.Now() + 0.5, PlayerAction::Button(1, "ShopPurchaseView"));
    ASSERT_EQ(Open(Item("questions_30")), Result::PurchaseCompleted);

    // Closed during the refresh: the refreshed display is skipped, the result is Cancelled.
    const auto popup = ShopPurchasePopupController::StartAsync(Item("questions_30"), {});
    // One frame lets the popup start without finishing its refresh, so Stop arrives in between.
    player.Frames(1);
    ShopPurchasePopupController::Stop();
    ASSERT_TRUE(player.Run(popup));
    EXPECT_EQ(popup.Result(), Result::Cancelled);
    // The shared controller serves both popups, so its own result is checked as well as the one in
    // the task.
    EXPECT_EQ(ShopPurchasePopupController::GetOrCreate().Result(), Result::Cancelled);
    // Still the one purchase of the first popup.
    EXPECT_EQ(player.Store().purchased.size(), 1u);
}

TEST_F(ShopPopupTest, ThePromotionPackIsSoldOnceAndFailsWithTheErrorPopup) {
    SharedData::Get<PromosSharedData>()->Config = std::make_shared<PromosConfig>(PromosConfig{{}, true});
    const auto offer = SharedData::Get<PromoPackSharedData>();
    ASSERT_TRUE(offer->IsAvailable());

    player.Store().purchases.Queue(false);
    player.At(player.Now() + 0.2, PlayerAction::Button(0, "PromoPackView"));
    // Timed after the press at 0.2, because the error popup appears only once the store has
    // refused the purchase.
    player.At(player.Now() + 0.5, PlayerAction::Ok("ErrorsPopupView"));
    const auto refused = PromoPackController::StartAsync({});
    ASSERT_TRUE(player.Run(refused));
    EXPECT_FALSE(refused.Result());
    ASSERT_EQ(player.errorTexts.size(), 1u);
    EXPECT_EQ(player.errorTexts[0], player.Localization().GetText("POPUP_ERROR_SHOP_UNREACHABLE"));
    // A refused purchase does not use up the offer, so the same pack can be bought below.
    EXPECT_TRUE(offer->IsAvailable());

    const int questions = player.State().Questions();
    const int letters = player.State().Letters;
    player.At(player.Now() + 0.2, PlayerAction::Button(0, "PromoPackView"));
    const auto bought = PromoPackController::StartAsync({});
    ASSERT_TRUE(player.Run(bought));
    EXPECT_TRUE(bought.Result());
    // The pack grants 15 questions and 3 letters, measured from the values read just before this
    // purchase.
    EXPECT_EQ(player.State().Questions(), questions + 15);
    EXPECT_EQ(player.State().Letters, letters + 3);
    EXPECT_FALSE(offer->IsAvailable()) << "not offered again during this run";

    // Closing answers false even right after a purchase.
    player.At(player.Now() + 0.2, PlayerAction::Button(1, "PromoPackView"));
    const auto closed = PromoPackController::StartAsync({});
    ASSERT_TRUE(player.Run(closed));
    EXPECT_FALSE(closed.Result());
}

TEST_F(ShopPopupTest, WithoutAPromotionPackInTheShopTheOfferAnswersFalseWithoutAView) {
    auto pack = std::make_shared<ShopQuestionsPack>();
    pack->id = "questions_30";
    // Replaces the whole catalogue with one ordinary pack. The flag set next is true, which shows
    // that the flag alone does not make the offer available.
    shop->SetCatalogue({pack});
    shop->IsPromoPackAvailable = true;
    EXPECT_FALSE(SharedData::Get<PromoPackSharedData>()->IsAvailable());
    const auto offer = PromoPackController::StartAsync({});
    // No press is scheduled, so the controller has to end by itself without waiting for a view.
    ASSERT_TRUE(player.Run(offer));
    EXPECT_FALSE(offer.Result());
    EXPECT_EQ(player.Count("spawn PromoPackView"), 0);

    auto none = player.Store().PurchaseAsync(nullptr);
    ASSERT_TRUE(player.Run(none));
    EXPECT_FALSE(none.Result());
}

TEST_F(ShopPopupTest, TheBonusOfferComesAfterThreeWinsWhileItsVideoMayShow) {
    auto promo = SharedData::Get<PromoStep1SharedData>();
    struct Case {
        const char* name;
        int wins;
        bool videoMayShow;
        bool offered;
        int winsAfter;
    };
    // The offer needs three wins and a video that may show. Four wins without a video keep their
    // count of 4, so they are not lost; an offer that is shown sets the count to 0.
    const Case cases[] = {
        {"two wins", 2, true, false, 2},
        {"four wins, no video", 4, false, false, 4},
        {"three wins", 3, true, true, 0},
    };
    Testing::AddAdScenario(AdScenarioType::scenarioBonus, 2, "bomb");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        player.Ads().allowRewarded = c.videoMayShow;
        promo->LevelsCompleted = c.wins;
        // The player's counts add up over the whole test, so the number before the check is
        // subtracted from the number after it.
        const int spawned = player.Count("spawn PromoStep1View");
        // Button 1 cancels the offer. The press is scheduled just for the case in which the view
        // opens.
        if (c.offered) player.At(player.Now() + 0.2, PlayerAction::Button(1, "PromoStep1View"));
        const auto check = PromoStep1Controller::CheckShow({});
        ASSERT_TRUE(player.Run(check));
        EXPECT_EQ(player.Count("spawn PromoStep1View") - spawned, c.offered ? 1 : 0);
        EXPECT_EQ(promo->LevelsCompleted, c.winsAfter) << "the count starts again also when cancelled";
    }
}

TEST_F(ShopPopupTest, AWatchedBonusVideoGrantsItsBonusAndALaterRunWithoutVideoAnswersFalse) {
    // The scenario names an amount of 2 and a bomb, which is the reward checked below.
    Testing::AddAdScenario(AdScenarioType::scenarioBonus, 2, "bomb");
    const int bombs = player.State().Bombs;
    player.Ads().videos.Queue(true);
    player.At(player.Now() + 0.2, PlayerAction::Button(0, "PromoStep1View"));
    // The first press starts the video and this later one ends the popup, after the view has
    // switched state; the SetState(True) check confirms the switch.
    player.At(player.Now() + 0.5, PlayerAction::Button(2, "PromoStep1View"));
    const auto watched = PromoStep1Controller::StartAsync({});
    ASSERT_TRUE(player.Run(watched));
    EXPECT_TRUE(watched.Result());
    EXPECT_EQ(player.State().Bombs, bombs + 2);
    EXPECT_EQ(player.Count("PromoStep1View.SetState(True)"), 1);

    // The run above ended with true. With videos refused, the next one must end without a press
    // and must not repeat that answer.
    player.Ads().allowRewarded = false;
    const auto later = PromoStep1Controller::StartAsync({});
    ASSERT_TRUE(player.Run(later));
    EXPECT_FALSE(later.Result()) << "no free reward from the previous run";
}

// The rewarded video step: only a video watched to its end earns the reward; one the ads
// cannot show tells the player, and a closed one says nothing.
TEST_F(ShopPopupTest, TheRewardedVideoEarnsOnlyAtItsEndAndAMissingVideoShowsTheAdsError) {
    struct Case {
        const char* name;
        // Three outcomes: true for watched to the end, false for closed early, and empty when
        // there was no video to show.
        std::optional<bool> shown;
        bool earned;
        bool errorShown;
    };
    const Case cases[] = {
        {"watched to its end", true, true, false},
        {"closed before its end", false, false, false},
        {"the ads could not show one", std::nullopt, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The texts gather over the whole test, so they are emptied to let a case expect exactly 0
        // or 1.
        player.errorTexts.clear();
        player.Ads().videos.Queue(c.shown);
        if (c.errorShown) player.At(player.Now() + 0.5, PlayerAction::Ok("ErrorsPopupView"));
        const auto video = RewardedVideoController::StartAsync(AdScenarioType::scenarioMission, {});
        ASSERT_TRUE(player.Run(video));
        EXPECT_EQ(video.Result(), c.earned);
        EXPECT_EQ(player.Ads().videoScenarios.back(), AdScenarioType::scenarioMission);
        // ASSERT, because the first text is read right after and must exist.
        ASSERT_EQ(player.errorTexts.size(), c.errorShown ? 1u : 0u);
        if (c.errorShown) {
            EXPECT_EQ(player.errorTexts[0], player.Localization().GetText("POPUP_ERROR_ADS_NO_REACH"));
        }
    }
}

// A purchase against the contract server: the store service grants, the popup posts one sync.
TEST(ShopPurchaseSync, ABoughtItemIsGrantedOnceAndPostsExactlyOneSync) {
    Testing::ScriptedPlayer player;
    Testing::ContractServer server;
    Testing::TempFolder folder;
    Services::Register<ILocalLogService>(std::make_shared<DummyLocalLogService>());
    Services::Register<Engine::IPlatformSignIn>(
        std::make_shared<Engine::DesktopPlatformSignIn>(Engine::PlatformStandInsConfig::PlatformSignIn{}));
    Services::Register<Engine::ISecureStore>(
        std::make_shared<Engine::FileSecureStore>(folder / "secure.json"));
    Services::Register<IAppleSignInService>(std::make_shared<AppleSignInService>());
    Engine::IDeviceIdentity::Install(std::make_shared<Testing::FixedDeviceIdentity>("device-shop"));
    auto config =
        Engine::PlatformStandInsConfig::Load(VEXO_SOURCE_DIR "/assets/configs/PlatformStandIns.json").store;
    // Short delays keep the test quick, and the outcome is set here so that the purchase does not
    // depend on the configuration file.
    config.prepareDelaySeconds = 0.05;
    config.purchaseDelaySeconds = 0.05;
    config.outcome = Engine::PlatformStandInsConfig::StorePurchaseOutcome::Success;
    auto store = std::make_shared<Engine::DesktopInAppStore>(config, folder / "receipts.json");
    // Registered after the player is built, so this service takes the place of the scripted store.
    Services::Register<IShopService>(std::make_shared<StoreService>(store));

    auto login = Backend::LoginWithDeviceIdAsync();
    ASSERT_TRUE(Testing::RunUntilDone(player.Time(), login));
    // Read after the login has finished, so that nothing the login changes is counted as part of
    // the purchase.
    const int questions = player.State().Questions();
    const auto popup = ShopPurchasePopupController::StartAsync(
        [] { return std::static_pointer_cast<IPurchasable>(SharedData::Get<Shop>()->Get("questions_80")); },
        {});
    // Bought once the refreshed store shows the buy button.
    ASSERT_TRUE(Testing::RunFramesUntil(
        player.Time(), [&] { return player.Count("ShopPurchaseView.DisplayItem(questions_80, online") == 1; },
        10.0));
    // Pressed at the present time, because the wait above has already seen the online display; a
    // fixed delay could come before the store is ready.
    player.At(player.Now(), PlayerAction::Button(1, "ShopPurchaseView"));
    ASSERT_TRUE(Testing::RunUntilDone(player.Time(), popup, 10.0));
    EXPECT_EQ(popup.Result(), Result::PurchaseCompleted);
    EXPECT_EQ(player.State().Questions(), questions + 80);
    // The sync may arrive after the popup has closed, so frames go on until the server has counted
    // one.
    ASSERT_TRUE(Testing::RunFramesUntil(
        player.Time(), [&] { return server->CountOf("POST", "/api/profile/sync-progress") == 1; }, 5.0));
    // The condition is never true, so this runs for the full 0.3 and gives a second sync the time
    // to show up. The answer is ignored, as it can only report that the condition was not met.
    Testing::RunFramesUntil(
        player.Time(), [] { return false; }, 0.3);
    EXPECT_EQ(server->CountOf("POST", "/api/profile/sync-progress"), 1u);
    EXPECT_EQ(store->Purchases().size(), 1u);
    // A bought item leaves no receipt waiting, so nothing remains that could be granted a second
    // time.
    EXPECT_TRUE(store->PendingReceipts().empty());
    // The identity was installed for the whole process; it is removed so that later tests do not
    // run as "device-shop".
    Engine::IDeviceIdentity::Install(nullptr);
}

}  // namespace
}  // namespace Vexo
