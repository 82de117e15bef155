/*
 * Checks which packs the shop lists, how promotions replace regular items, and what happens while
 * the catalogue loads. The first fixture sets an in-memory catalogue and a promotions answer, then
 * reads the shop: the first lookup that finds an answer performs the swap, so the answer must be
 * set before it. The second fixture runs the asynchronous initialisations against a store and a
 * scripted server, counting preparations and requests to show which calls share work. Both
 * fixtures work on shared shop state, which is why cases that need an unswapped list set the
 * catalogue again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "game/Models/PromosSharedData.h"
#include "game/Shop/ShopBonusPack.h"
#include "game/Shop/ShopPromoPack.h"
#include "game/Shop/ShopQuestionsPack.h"
#include "support/StateServices.h"

namespace Vexo {
namespace {

// The texts are built from item->id because the parameter has been moved from by then. They follow
// the id, so Item("q2") carries the price "price q2", which the metadata test expects back.
std::shared_ptr<ShopItem> Item(std::string id) {
    auto item = std::make_shared<ShopQuestionsPack>();
    item->id = std::move(id);
    item->defaultMetadata = PurchasableMetadata("name " + item->id, "", "price " + item->id);
    return item;
}

// The type may combine several bonuses with |, so a single pack can stand for one bonus or for
// several.
std::shared_ptr<ShopItem> Bonus(std::string id, BonusType type) {
    auto item = std::make_shared<ShopBonusPack>();
    item->id = std::move(id);
    item->bonusType = type;
    return item;
}

// Flattens the list to ids so that order and content compare in one check. An absent list and an
// empty one both give an empty vector; a test that must tell them apart asks has_value() itself.
std::vector<std::string> Ids(const std::optional<std::vector<std::shared_ptr<ShopItem>>>& items) {
    std::vector<std::string> ids;
    if (items)
        for (const auto& item : *items) ids.push_back(item->Id());
    return ids;
}

// Each pair is an original id and the promotion id that takes its place. The order is kept, since
// the entries are applied one after the other.
std::shared_ptr<PromosConfig> Promotions(std::vector<std::pair<std::string, std::string>> swaps,
                                         bool promoted) {
    auto config = std::make_shared<PromosConfig>();
    for (auto& [original, promo] : swaps) config->packs.push_back({original, promo});
    config->is_promoted = promoted;
    return config;
}

// The swap over an in-memory catalogue: regular X, A, Y, C; promotion items B and D.
class PromotionSwapTest : public ::testing::Test {
protected:
    PromotionSwapTest() {
        shop->SetCatalogue({Item("X"), Item("A"), Item("Y"), Item("C")}, {Item("B"), Item("D")});
    }

    // Declared first, so it is constructed before the two shared objects below are fetched and
    // destroyed after they are let go.
    Testing::StateServices services;
    std::shared_ptr<Shop> shop = SharedData::Get<Shop>();
    std::shared_ptr<PromosSharedData> promos = SharedData::Get<PromosSharedData>();
};

// Every case starts from the list X, A, Y, C. With the pairs A to B and C to D, positions 1 and 3
// change and the result is X, B, Y, D: a swap neither moves nor appends an item. The two flags
// follow the presence of an answer and its promoted value, even when no id matches.
TEST_F(PromotionSwapTest, EachEntrySwapsInPlaceAndTheAnswerAloneSetsTheFlags) {
    struct Case {
        const char* name;
        // Null stands for promotions that have not been answered yet, which differs from an answer
        // with no packs.
        std::shared_ptr<PromosConfig> config;
        // The offer flag as it stands before the lookup, so that a case can show it being
        // overwritten or left alone.
        bool offeredBefore;
        std::vector<std::string> list;
        bool applied;
        bool offered;
    };
    const Case cases[] = {
        {"one swap, promoted", Promotions({{"A", "B"}}, true), false, {"X", "B", "Y", "C"}, true, true},
        {"two swaps, the second on the list the first left",
         Promotions({{"A", "B"}, {"C", "D"}}, false),
         false,
         {"X", "B", "Y", "D"},
         true,
         false},
        {"an unknown promotion item changes no item",
         Promotions({{"A", "Z"}}, true),
         false,
         {"X", "A", "Y", "C"},
         true,
         true},
        {"an unknown original changes no item",
         Promotions({{"Q", "B"}}, true),
         false,
         {"X", "A", "Y", "C"},
         true,
         true},
        // A withdrawn promotion: the answer holds no packs and stops the offer.
        {"empty packs, not promoted", Promotions({}, false), true, {"X", "A", "Y", "C"}, true, false},
        {"no answer yet keeps both flags", nullptr, true, {"X", "A", "Y", "C"}, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The catalogue is set again for each case, because a swap already made would otherwise
        // carry over into the next one.
        shop->SetCatalogue({Item("X"), Item("A"), Item("Y"), Item("C")}, {Item("B"), Item("D")});
        shop->IsPromoPackAvailable = c.offeredBefore;
        promos->Config = c.config;
        // This lookup is what triggers the swap, so it has to come before the two flags are read.
        EXPECT_EQ(Ids(shop->GetAll()), c.list);
        EXPECT_EQ(shop->IsPromoApplied, c.applied);
        EXPECT_EQ(shop->IsPromoPackAvailable, c.offered);
    }
}

TEST_F(PromotionSwapTest, LookupsSeeTheSwappedListAndTheSwapRunsOncePerInitialisation) {
    promos->Config = Promotions({{"A", "B"}}, true);
    // This first lookup already runs the swap, so A is gone from the list by the time it is
    // searched.
    EXPECT_EQ(shop->Get("A"), nullptr);
    ASSERT_NE(shop->Get("B"), nullptr);
    EXPECT_TRUE(shop->IsPromo("B"));
    EXPECT_TRUE(shop->IsPromo("D")) << "a promotion item, swapped in or not";
    EXPECT_FALSE(shop->IsPromo("A"));

    // A later answer shows only after the next initialisation.
    promos->Config = Promotions({{"C", "D"}}, false);
    // C stays although the newer answer names it, and the offer flag below stays true although
    // that answer says false: the swap made for this catalogue is final.
    EXPECT_EQ(Ids(shop->GetAll()), (std::vector<std::string>{"X", "B", "Y", "C"}));
    EXPECT_TRUE(shop->IsPromoPackAvailable);

    // No answer at the first lookup: the swap is tried again at the next one.
    shop->SetCatalogue({Item("X"), Item("A")}, {Item("B")});
    promos->Config = nullptr;
    EXPECT_EQ(Ids(shop->GetAll()), (std::vector<std::string>{"X", "A"}));
    promos->Config = Promotions({{"A", "B"}}, true);
    EXPECT_EQ(Ids(shop->GetAll()), (std::vector<std::string>{"X", "B"}));
}

TEST_F(PromotionSwapTest, KindLookupsTakeTheExactKindAndMetadataFallsBackToTheItemsTexts) {
    // The three-bonus pack comes first on purpose. A lookup that accepted one shared bonus would
    // return "all" for Bomb, and would also find a pack for Letter.
    shop->SetCatalogue({Bonus("all", BonusType::Bomb | BonusType::Letter | BonusType::Definition),
                        Bonus("bomb", BonusType::Bomb), Item("q1"), Item("q2")});
    ASSERT_NE(shop->GetFirstBonusPackOfType(BonusType::Bomb), nullptr);
    EXPECT_EQ(shop->GetFirstBonusPackOfType(BonusType::Bomb)->Id(), "bomb")
        << "a three-bonus pack is no bomb pack";
    EXPECT_EQ(shop->GetFirstBonusPackOfType(BonusType::Letter), nullptr);
    EXPECT_EQ(shop->GetFirstQuestionPack()->Id(), "q1");

    // No store service is registered here: the item's own texts.
    const auto metadata = shop->GetMetadata("q2");
    ASSERT_NE(metadata, nullptr);
    EXPECT_EQ(metadata->Price(), "price q2");
    EXPECT_EQ(shop->GetMetadata("none"), nullptr);
}

// The offer needs two things together: an answer that says promoted, and a listed item that has
// the id pack_promo and is a ShopPromoPack.
TEST_F(PromotionSwapTest, ThePromotionPackIsOfferedOnlyWhenTheCatalogueHoldsOne) {
    promos->Config = Promotions({}, true);
    EXPECT_FALSE(shop->OffersPromoPack()) << "promoted, but no pack_promo in the list";
    auto pack = std::make_shared<ShopPromoPack>();
    pack->id = "pack_promo";
    shop->SetCatalogue({Item("X"), pack});
    EXPECT_TRUE(shop->OffersPromoPack());
    // Item() builds a questions pack, so the id matches here while the kind does not.
    shop->SetCatalogue({Item("pack_promo")});
    EXPECT_FALSE(shop->OffersPromoPack()) << "pack_promo of another kind";
}

// The initialisations over the shipped catalogue, the demonstration store and the server.
class ShopInitTest : public Testing::ShopFixture {};

// Lookups made too early must answer with null, false or an absent list. The same holds during a
// forced reload, when a full catalogue had been available just before.
TEST_F(ShopInitTest, LookupsAnswerNoneUntilTheCatalogueIsLoadedAndWhileItReloads) {
    const auto shop = TheShop();
    auto init = shop->InitAsync();
    EXPECT_FALSE(init.IsCompleted()) << "the store answers later";
    EXPECT_FALSE(shop->GetAll().has_value());
    EXPECT_EQ(shop->Get("questions_30"), nullptr);
    EXPECT_EQ(shop->GetMetadata("questions_30"), nullptr);
    EXPECT_EQ(shop->GetFirstBonusPackOfType(BonusType::Bomb), nullptr);
    EXPECT_EQ(shop->GetFirstQuestionPack(), nullptr);
    EXPECT_FALSE(shop->IsPromo("questions_80_promo"));
    Run(init);
    EXPECT_EQ(Ids(shop->GetAll()).size(), 9u);
    EXPECT_TRUE(shop->IsPromo("questions_80_promo"));
    EXPECT_EQ(shop->GetMetadata("questions_30")->Price(), "1,99\u00a0€");

    LogIn();
    auto forced = shop->InitAsyncForced(true);
    // The list is withdrawn as soon as the forced call is made, before its task is run to the end,
    // so callers cannot count on the earlier items meanwhile.
    EXPECT_FALSE(shop->GetAll().has_value());
    EXPECT_EQ(shop->Get("questions_30"), nullptr);
    EXPECT_FALSE(shop->IsPromo("questions_80_promo"));
    Run(forced);
    EXPECT_NE(shop->Get("questions_30"), nullptr);
}

// Counts store preparations and promotion requests to tell a shared initialisation from a separate
// one. A plain call joins a plain one in progress, while a forced call behind a plain one gets its
// own run.
TEST_F(ShopInitTest, ConcurrentPlainInitsPrepareOnceAndAForcedOneAfterAPlainOneStillRuns) {
    LogIn();
    Promos(
        R"({"packs": [{"original": "questions_80", "promo": "questions_80_promo"}], "is_promoted": true})");
    const auto shop = TheShop();
    // All three calls are made before any of them is run, so they truly overlap.
    auto first = shop->InitAsync();
    auto second = shop->InitAsync();
    auto forced = shop->InitAsyncForced(true);
    Run(second);
    EXPECT_TRUE(first.IsCompleted()) << "the second ends when the first does";
    EXPECT_EQ(store->Prepares(), 1);
    Run(forced);
    EXPECT_EQ(store->Prepares(), 2) << "the forced one ran after the plain one";
    // Two preparations have run by now, yet the promotions were requested once in all.
    EXPECT_EQ(Count("GET", "/api/inapp/promos"), 1u);
    EXPECT_EQ(Ids(shop->GetAll())[1], "questions_80_promo");
    EXPECT_TRUE(shop->IsPromoPackAvailable);

    // A forced call while a forced one runs only waits for it.
    auto a = shop->InitAsyncForced(true);
    auto b = shop->InitAsyncForced(false);
    Run(b);
    Run(a);
    // Both counters rise by one for the two forced calls, from 1 to 2 and from 2 to 3, which shows
    // that the second call started no run of its own.
    EXPECT_EQ(Count("GET", "/api/inapp/promos"), 2u);
    EXPECT_EQ(store->Prepares(), 3);
}

// A first forced initialisation fetches a promotion that the second can fall back on when the
// server stays silent. The swap has to be made again, because the second run starts from a
// reloaded catalogue.
TEST_F(ShopInitTest, AForcedInitWaitsTenSecondsForThePromotionsThenKeepsThePreviousOnes) {
    LogIn();
    Promos(R"({"packs": [{"original": "bonus_all", "promo": "bonus_all_promo"}], "is_promoted": true})");
    const auto shop = TheShop();
    auto fetched = shop->InitAsyncForced(true);
    Run(fetched);
    EXPECT_EQ(Ids(shop->GetAll())[6], "bonus_all_promo");

    // The promotions now hang: the shop stops waiting at ten seconds and swaps the previous ones.
    DevServer::ScriptedAnswer hang;
    hang.hang = true;
    server->Script("/api/inapp/promos", hang);
    auto forced = shop->InitAsyncForced(false);
    // The two advances fall on either side of the limit: 9.5 seconds is still waiting, and 10.5
    // seconds must be finished.
    services.time.Advance(9.5, 0.25);
    EXPECT_FALSE(forced.IsCompleted());
    services.time.Advance(1.0, 0.25);
    ASSERT_TRUE(forced.IsCompleted()) << "no loader for ever";
    forced.Result();
    EXPECT_EQ(Ids(shop->GetAll())[6], "bonus_all_promo");
    EXPECT_TRUE(shop->IsPromoPackAvailable);
    // The hung request is released after the checks, so the swapped list above cannot come from a
    // late answer.
    server->ReleaseHangs();
}

}  // namespace
}  // namespace Vexo
