/*
 * Checks that buying a shop item changes the saved game state by what the item sells. A test puts
 * starting numbers into the state the provider hands out, runs time until HandlePurchase
 * completes, then reads the stored text back and compares. The last test needs no fixture: it
 * checks amounts, categories and how items are read from JSON.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Models/GameState.h"
#include "game/Models/Level.h"
#include "game/Models/LevelSharedData.h"
#include "game/Shop/ShopAcessPack.h"
#include "game/Shop/ShopBonusPack.h"
#include "game/Shop/ShopExtensions.h"
#include "game/Shop/ShopPromoPack.h"
#include "game/Shop/ShopQuestionsPack.h"
#include "support/StateServices.h"

namespace Vexo {
namespace {

// Braced values in the tests depend on this field order. It differs from the order of the bonus
// bits, where 1 is a definition, 2 a letter and 4 a bomb.
struct Stock {
    int questions, bombs, letters, definitions;
    bool operator==(const Stock&) const = default;
};

// GoogleTest prints a Stock through this operator when a comparison fails, and finds it because it
// sits in the type's own namespace.
std::ostream& operator<<(std::ostream& out, const Stock& s) {
    return out << "{q " << s.questions << ", b " << s.bombs << ", l " << s.letters << ", d " << s.definitions
               << "}";
}

// With original left at 0, the pack reports amount as its original amount.
std::shared_ptr<ShopItem> Questions(int amount, int original = 0) {
    auto pack = std::make_shared<ShopQuestionsPack>();
    pack->amount = amount;
    pack->originalAmount = original;
    return pack;
}

std::shared_ptr<ShopItem> Bonus(int amount, int type) {
    auto pack = std::make_shared<ShopBonusPack>();
    pack->amount = amount;
    // The cast lets a test pass a sum of bits: 5 is 4 + 1, a bomb and a definition.
    pack->bonusType = static_cast<BonusType>(type);
    return pack;
}

class ShopItemTest : public ::testing::Test {
protected:
    ShopItemTest() { provider = services.RegisterStateProvider(); }

    std::shared_ptr<GameState> State() {
        auto load = provider->LoadStateAsync();
        services.time.RunUntilDone(load, 10);
        return load.Result();
    }
    void Set(Stock stock) {
        auto state = State();
        state->SetQuestions(stock.questions);
        state->Bombs = stock.bombs;
        state->Letters = stock.letters;
        state->Definitions = stock.definitions;
    }
    Stock Saved() {
        // What the next launch reads, not the shared object.
        GameState saved = Engine::Json::Deserialize<GameState>(services.StoredText(), true);
        return {saved.RawQuestions(), saved.Bombs, saved.Letters, saved.Definitions};
    }

    Testing::StateServices services;
    std::shared_ptr<GameStateProvider> provider;
};

TEST_F(ShopItemTest, EachKindGrantsWhatItSellsInOneSave) {
    struct Case {
        const char* name;
        std::shared_ptr<ShopItem> item;
        Stock after;  // from {10, 1, 1, 1}
    };
    const Case cases[] = {
        {"questions 30", Questions(30), {40, 1, 1, 1}},
        {"definition (1)", Bonus(2, 1), {10, 1, 1, 3}},
        {"letter (2)", Bonus(2, 2), {10, 1, 3, 1}},
        {"bomb (4)", Bonus(2, 4), {10, 3, 1, 1}},
        {"bomb and definition (5)", Bonus(2, 5), {10, 3, 1, 3}},
        {"all three (7)", Bonus(2, 7), {10, 3, 3, 3}},
        {"promotion pack, default amounts", std::make_shared<ShopPromoPack>(), {25, 4, 4, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one state, so the numbers are put back each time; otherwise the 40
        // questions left by the first case would carry into the second.
        Set({10, 1, 1, 1});
        auto grant = c.item->HandlePurchase();
        ASSERT_TRUE(services.time.RunUntilDone(grant, 10));
        grant.Result();
        EXPECT_EQ(Saved(), c.after);
    }
}

TEST_F(ShopItemTest, AHugeGrantSaturatesInsteadOfWrapping) {
    // Only 47 more fit below the int limit of 2147483647, so a grant of 1000 has to stop at the
    // limit.
    Set({2147483600, 2147483600, 0, 0});
    // Both purchases start before either is waited for, and the stored text has to end up holding
    // both grants.
    auto questions = Questions(1000)->HandlePurchase();
    auto bombs = Bonus(1000, 4)->HandlePurchase();
    ASSERT_TRUE(services.time.RunUntil([&] { return questions.IsCompleted() && bombs.IsCompleted(); }, 10));
    EXPECT_EQ(Saved(), (Stock{2147483647, 2147483647, 0, 0}));
}

TEST_F(ShopItemTest, TheAccessPackWinsTheCurrentLevelsMissionAndWithoutALevelGrantsNothing) {
    // This case comes first, while the test has not yet set a current level.
    auto none = std::make_shared<ShopAcessPack>()->HandlePurchase();
    ASSERT_TRUE(services.time.RunUntilDone(none, 10));
    EXPECT_TRUE(State()->CompletedLevels.empty());

    auto level = std::make_shared<Level>();
    level->Id = "level_12";
    SharedData::Get<LevelSharedData>()->CurrentLevel = level;
    auto grant = std::make_shared<ShopAcessPack>()->HandlePurchase();
    ASSERT_TRUE(services.time.RunUntilDone(grant, 10));
    const auto saved = Engine::Json::Deserialize<GameState>(services.StoredText(), true);
    ASSERT_EQ(saved.CompletedLevels.size(), 1u);
    EXPECT_EQ(saved.CompletedLevels[0]->Id, "level_12");
    EXPECT_EQ(saved.CompletedLevels[0]->BestPercent, 100);
    EXPECT_EQ(saved.CompletedLevels[0]->missionStep, 2);
}

TEST(ShopItemKinds, AmountsCategoriesAndTheirReadingFromConfigFiles) {
    EXPECT_EQ(std::static_pointer_cast<ShopQuestionsPack>(Questions(30))->OriginalAmount(), 30);
    EXPECT_EQ(std::static_pointer_cast<ShopQuestionsPack>(Questions(100, 80))->OriginalAmount(), 80);

    const auto bonus = Engine::Json::Deserialize<ShopBonusPack>(
        R"({"id": "b", "marketIdGoogle": "g.b", "defaultMetadata": {"price": "1"}, "amount": 2, "bonusType": 5})",
        true);
    EXPECT_EQ(bonus.Id(), "b");
    EXPECT_EQ(bonus.MarketIdGoogle(), "g.b");
    EXPECT_EQ(bonus.DefaultMetadata().Price(), "1");
    EXPECT_EQ(bonus.GetBonusType(), BonusType::Bomb | BonusType::Definition);
    const auto promo = Engine::Json::Deserialize<ShopPromoPack>(R"({"id": "pack_promo"})", true);
    // The grant table above relies on these defaults: 10 + 15 = 25 questions and 1 + 3 = 4 of each
    // bonus.
    EXPECT_EQ(promo.QuestionsAmount(), 15);
    EXPECT_EQ(promo.BonusesAmount(), 3);

    EXPECT_EQ(ShopExtensions::GetCategory(Bonus(1, 7).get()), ShopItemCategory::Bonuses);
    EXPECT_EQ(ShopExtensions::GetCategory(Questions(1).get()), ShopItemCategory::Questions);
    // A promo pack grants both questions and bonuses, yet counts as neither category.
    EXPECT_EQ(ShopExtensions::GetCategory(&promo), ShopItemCategory::Other);
    EXPECT_EQ(ShopExtensions::GetCategory(nullptr), ShopItemCategory::Other);
}

}  // namespace
}  // namespace Vexo
