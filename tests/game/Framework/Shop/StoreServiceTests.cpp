/*
 * Follows purchases from the request to the saved state, the event raised and the store's pending
 * receipts. A receipt stays pending until the service has finished it, and a list of delivered
 * receipts kept in the preferences prevents a second grant. The tests interrupt that path at
 * different points, by a failure, a time-out or a relaunch, and check that a later preparation
 * settles what is left. Simulated time drives every delay.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/Models/GameState.h"

namespace Vexo {
namespace {

using Outcome = Engine::PlatformStandInsConfig::StorePurchaseOutcome;

// Records the item ids passed to both service events, so a test can check how often each was
// raised and for which item.
class StoreServiceTest : public Testing::ShopFixture {
protected:
    StoreServiceTest() {
        service->OnPurchased +=
            [this](std::shared_ptr<IPurchasable> item) { purchased.push_back(item->Id()); };
        service->OnError += [this](std::shared_ptr<IPurchasable> item) { errors.push_back(item->Id()); };
        // A state saved by an earlier run, so that every figure below is read back from the file.
        auto save = stateProvider->SaveStateAsync(State());
        Run(save);
    }

    // Gives the service's own answer: false means that the store did not become ready.
    bool Prepare(bool forced = false) {
        auto init = service->InitAsync(forced);
        return Run(init);
    }
    // Returns null for an id that the service does not list, the same value a test passes to try a
    // purchase without an item.
    std::shared_ptr<IPurchasable> ItemOf(const std::string& id) {
        auto all = service->GetAllAsync();
        const auto items = Run(all);
        const auto found = items.find(id);
        return found == items.end() ? nullptr : found->second;
    }
    // Parses the stored text instead of asking the live state, so a higher figure proves that the
    // grant was written and not merely applied in memory.
    int SavedBombs() { return Engine::Json::Deserialize<GameState>(services.StoredText(), true).Bombs; }
    std::size_t Syncs() { return Count("POST", "/api/profile/sync-progress"); }

    std::vector<std::string> purchased;
    std::vector<std::string> errors;
};

// Covers the whole successful path: the grant is saved, OnPurchased is raised once, the receipt is
// recorded as delivered, and the store no longer holds it as pending.
TEST_F(StoreServiceTest, ACompletedPurchaseIsGrantedOnceRecordedAndFinished) {
    ASSERT_TRUE(Prepare());
    EXPECT_TRUE(service->IsInited());
    const int before = SavedBombs();
    auto buy = service->PurchaseAsync(ItemOf("bonus_bomb"));
    ASSERT_TRUE(Run(buy));
    // One bonus_bomb pack is worth three bombs, so the saved count goes up by 3.
    EXPECT_EQ(SavedBombs(), before + 3) << "saved before the answer";
    EXPECT_EQ(purchased, (std::vector<std::string>{"bonus_bomb"}));
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(store->PendingReceipts().empty()) << "finished";
    EXPECT_EQ(StoreService::DeliveredReceipts().size(), 1u);
    EXPECT_EQ(Syncs(), 0u) << "the popups start the sync, not the service";

    const auto metadata = service->GetMetadata("bonus_bomb");
    ASSERT_NE(metadata, nullptr);
    EXPECT_EQ(metadata->Name(), "3 bombes");
    EXPECT_EQ(service->GetMetadata("no_such_item"), nullptr);
}

TEST_F(StoreServiceTest, ACancelAFailureOrNoAnswerGrantsNothingAndRaisesOnError) {
    struct Case {
        const char* name;
        Outcome outcome;
    };
    ASSERT_TRUE(Prepare());
    const int before = SavedBombs();
    for (const Case& c : {Case{"cancel", Outcome::Cancel}, Case{"failure", Outcome::Failure},
                          Case{"never", Outcome::Never}}) {
        SCOPED_TRACE(c.name);
        // Errors are cleared for each outcome, so a single entry means one event per attempt. The
        // purchased list is never cleared, and its check after the loop covers all three attempts.
        errors.clear();
        // The store knows the product under its own id, while the service is asked for the
        // catalogue id bonus_bomb.
        store->SetOutcome("vexo.android.bonus_bomb", c.outcome);
        auto buy = service->PurchaseAsync(ItemOf("bonus_bomb"));
        if (c.outcome == Outcome::Never) {
            // The clock stops one second short of the time-out, then moves 1.5 seconds and so ends
            // half a second past it.
            services.time.Advance(StoreService::PurchaseTimeoutSeconds - 1.0, 0.5);
            EXPECT_FALSE(buy.IsCompleted()) << "waits up to the time-out";
            services.time.Advance(1.5, 0.5);
        }
        ASSERT_FALSE(Run(buy));
        EXPECT_EQ(errors, (std::vector<std::string>{"bonus_bomb"}));
        EXPECT_EQ(SavedBombs(), before);
    }
    EXPECT_TRUE(purchased.empty());
    EXPECT_TRUE(store->PendingReceipts().empty());
}

// A preparation can fail in two ways, by a store that reports it is not ready and by one that
// takes too long. A purchase after the first must fail without reaching the store, yet still raise
// OnError.
TEST_F(StoreServiceTest, AStoreThatIsNotReadyOrSilentSellsNothing) {
    store->Config().ready = false;
    EXPECT_FALSE(Prepare());
    auto buy = service->PurchaseAsync(ItemOf("questions_30"));
    EXPECT_FALSE(Run(buy));
    EXPECT_TRUE(store->Purchases().empty()) << "nothing asked of a store that cannot sell";
    // Counted before the purchase without an item, so the one error belongs to questions_30.
    EXPECT_EQ(errors.size(), 1u);
    auto none = service->PurchaseAsync(nullptr);
    EXPECT_FALSE(Run(none));

    store->Config().ready = true;
    // Thirty seconds is well beyond the preparation time-out, so the service has to give up before
    // the store answers.
    store->Config().prepareDelaySeconds = 30.0;
    auto slow = service->InitAsync(true);
    services.time.Advance(StoreService::PrepareTimeoutSeconds + 0.5, 0.5);
    ASSERT_TRUE(slow.IsCompleted());
    EXPECT_FALSE(slow.Result()) << "not ready after ten seconds";
}

// Buys directly from the store, past the service, to leave a completed purchase that was never
// delivered. The next preparation must grant it, finish it and start one sync; another launch must
// add nothing.
TEST_F(StoreServiceTest, AReceiptLeftPendingByAKillIsGrantedOnceAtTheNextLaunch) {
    LogIn();
    ASSERT_TRUE(Prepare());
    const int before = SavedBombs();
    // The store completed the purchase, then the game was killed before it could deliver it.
    store->Purchase("vexo.android.bonus_bomb", [](Engine::StorePurchaseResult) {});
    // Lets the store complete the purchase. Its callback does nothing, so the receipt stays
    // pending.
    services.time.Advance(0.5);
    ASSERT_EQ(store->PendingReceipts().size(), 1u);

    Relaunch();
    ASSERT_EQ(store->PendingReceipts().size(), 1u) << "kept in the stand-in's file";
    ASSERT_TRUE(Prepare());
    EXPECT_EQ(SavedBombs(), before + 3);
    EXPECT_TRUE(store->PendingReceipts().empty());
    ASSERT_TRUE(RunFramesUntil(services.time, [&] { return Syncs() == 1u; }))
        << "one sync for what was granted";

    Relaunch();
    ASSERT_TRUE(Prepare());
    EXPECT_EQ(SavedBombs(), before + 3) << "granted once";
    // Ten more frames give an unwanted second sync the chance to appear before the count is read.
    services.time.Frames(10);
    EXPECT_EQ(Syncs(), 1u);
}

// The opposite interruption: the receipt is already in the delivered list but still pending in the
// store. Preparation must clear it there without adding bombs or raising OnPurchased.
TEST_F(StoreServiceTest, AReceiptDeliveredButNotFinishedIsOnlyFinished) {
    ASSERT_TRUE(Prepare());
    const int before = SavedBombs();
    std::string receipt;
    store->Purchase("vexo.android.bonus_bomb",
                    [&](Engine::StorePurchaseResult result) { receipt = result.receipt.id; });
    // The receipt id is filled in by the store's callback, so time has to pass before it can be
    // written to the delivered list.
    services.time.Advance(0.5);
    ASSERT_FALSE(receipt.empty());
    // Granted and recorded, killed before the store heard it was delivered.
    Engine::Preferences::Store().SetString(StoreService::ReceiptsKey, "[\"" + receipt + "\"]");

    Relaunch();
    ASSERT_TRUE(Prepare());
    EXPECT_EQ(SavedBombs(), before) << "not granted again";
    EXPECT_TRUE(store->PendingReceipts().empty());
    EXPECT_TRUE(purchased.empty());
}

TEST_F(StoreServiceTest, ALateCompletionAfterTheTimeOutIsGrantedByTheNextPreparation) {
    ASSERT_TRUE(Prepare());
    const int before = SavedBombs();
    // The store answers ten seconds after the service has stopped waiting. The clock first goes
    // half a second past the time-out, where the purchase fails, then ten seconds further, where
    // the receipt appears.
    store->Config().purchaseDelaySeconds = StoreService::PurchaseTimeoutSeconds + 10.0;
    auto buy = service->PurchaseAsync(ItemOf("bonus_bomb"));
    services.time.Advance(StoreService::PurchaseTimeoutSeconds + 0.5, 0.5);
    ASSERT_TRUE(buy.IsCompleted());
    EXPECT_FALSE(buy.Result());
    services.time.Advance(10.0, 0.5);
    EXPECT_EQ(store->PendingReceipts().size(), 1u);
    EXPECT_EQ(SavedBombs(), before) << "a late answer grants nothing by itself";

    // A forced preparation in the same launch picks up the pending receipt; no relaunch is needed.
    ASSERT_TRUE(Prepare(true));
    EXPECT_EQ(SavedBombs(), before + 3);
    EXPECT_EQ(purchased, (std::vector<std::string>{"bonus_bomb"}));
}

TEST_F(StoreServiceTest, TheReceiptListKeepsTheLastTwoHundredAndADamagedListReadsAsEmpty) {
    Engine::Preferences::Store().SetString(StoreService::ReceiptsKey, "not json");
    EXPECT_TRUE(StoreService::DeliveredReceipts().empty());
    ASSERT_TRUE(Prepare());
    store->Config().purchaseDelaySeconds = 0.0;
    // The list runs from oldest to newest and drops from the front. After 202 purchases the
    // receipts numbered 1 and 2 are gone, which leaves 3 to 202.
    for (int i = 0; i < 202; ++i) {
        auto buy = service->PurchaseAsync(ItemOf("questions_30"));
        ASSERT_TRUE(Run(buy));
    }
    const auto ids = StoreService::DeliveredReceipts();
    ASSERT_EQ(ids.size(), StoreService::KeptReceipts);
    EXPECT_EQ(ids.back(), "desktop-000202");
    EXPECT_EQ(ids.front(), "desktop-000003");
}

}  // namespace
}  // namespace Vexo
