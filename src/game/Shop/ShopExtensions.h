#pragma once

#include "game/Shop/ShopBonusPack.h"
#include "game/Shop/ShopItem.h"

namespace Vexo {

enum class ShopItemCategory { Bonuses = 0, Questions = 1, Other = 2 };

class ShopExtensions {
public:
    // Bonus packs are bonuses, items granting questions are questions, the rest is other.
    static ShopItemCategory GetCategory(const ShopItem& item) {
        if (dynamic_cast<const ShopBonusPack*>(&item) != nullptr) return ShopItemCategory::Bonuses;
        return item.Questions > 0 ? ShopItemCategory::Questions : ShopItemCategory::Other;
    }
};

}  // namespace Vexo
