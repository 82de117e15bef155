#pragma once

#include "game/Framework/Shop/IPurchasable.h"
#include "game/Shop/ShopItemCategory.h"

namespace Vexo {

class ShopExtensions {
public:
    // Bonuses for a bonus pack, Questions for a questions pack, Other for anything else and
    // for no item.
    static ShopItemCategory GetCategory(const IPurchasable* item);
    // Whether the shared shop's promotion items hold the item's id.
    static bool IsPromo(const IPurchasable* item);
};

}  // namespace Vexo
