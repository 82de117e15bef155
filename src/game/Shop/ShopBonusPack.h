/*
 * Holds the data of a bonus pack: how much it grants, of which kinds, and a reference amount. The
 * field list binds these members to their authored names, and the purchase reads only the granted
 * amount and the kinds.
 */
#pragma once

#include <string_view>
#include <tuple>

#include "game/Framework/Shop/ShopItem.h"
#include "game/Models/BonusType.h"

namespace Vexo {

// Bonuses: `amount` of each kind named in `bonusType` (all three for 7).
class ShopBonusPack final : public ShopItem {
public:
    static constexpr std::string_view AssetTypeName = "ShopBonusPack";

    int amount = 0;
    int originalAmount = 0;
    BonusType bonusType = BonusType::None;

    int Amount() const { return amount; }
    // Falls back to the granted amount when no positive original is set: 10 with an original of 0
    // gives 10, with 15 gives 15.
    int OriginalAmount() const { return originalAmount > 0 ? originalAmount : amount; }
    BonusType GetBonusType() const { return bonusType; }

    Task<void> HandlePurchase() override;

    static constexpr auto Fields() {
        // The base item's fields come first; without them the list would describe only the three
        // below.
        return std::tuple_cat(ShopItem::Fields(),
                              std::make_tuple(Engine::Field("amount", &ShopBonusPack::amount),
                                              Engine::Field("originalAmount", &ShopBonusPack::originalAmount),
                                              Engine::Field("bonusType", &ShopBonusPack::bonusType)));
    }
};

}  // namespace Vexo
