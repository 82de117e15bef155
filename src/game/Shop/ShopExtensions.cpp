/*
 * Sorts purchasable items for the shop, by their concrete type for the category and by their id
 * for the promotion test.
 */
#include "game/Shop/ShopExtensions.h"

#include "game/Framework/Shop/Shop.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Shop/ShopBonusPack.h"
#include "game/Shop/ShopQuestionsPack.h"

namespace Vexo {

ShopItemCategory ShopExtensions::GetCategory(const IPurchasable* item) {
    // A dynamic_cast of null gives null, so a missing item falls through to Other without a
    // separate check.
    if (dynamic_cast<const ShopBonusPack*>(item) != nullptr) return ShopItemCategory::Bonuses;
    if (dynamic_cast<const ShopQuestionsPack*>(item) != nullptr) return ShopItemCategory::Questions;
    return ShopItemCategory::Other;
}

bool ShopExtensions::IsPromo(const IPurchasable* item) {
    // The null test comes first, as the id is read from the item.
    return item != nullptr && SharedData::Get<Shop>()->IsPromo(item->Id());
}

}  // namespace Vexo
