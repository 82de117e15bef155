/*
 * Gives the catalogue's item kinds their common data: the id used for lookups and promotion swaps,
 * an id for each market, the purchase type and fallback texts. The purchasable interface is
 * answered straight from these public members, which Fields also lists for the engine's data
 * handling.
 */
#pragma once

#include <string>
#include <tuple>

#include "engine/data/Fields.h"
#include "game/Framework/Shop/IPurchasable.h"
#include "game/Framework/Shop/PurchasableMetadata.h"

namespace Vexo {

// One catalogue item, an editor-authored configuration asset of its kind.
class ShopItem : public IPurchasable {
public:
    // Shop lookups return the first item with a matching id, so a duplicate later in the list is
    // never found by id.
    std::string id;
    std::string marketIdApple;
    std::string marketIdGoogle;
    PurchaseType purchaseType = PurchaseType::Consumable;
    // Shown when the store has no texts for the item.
    PurchasableMetadata defaultMetadata;

    const std::string& Id() const override { return id; }
    const std::string& MarketIdApple() const override { return marketIdApple; }
    const std::string& MarketIdGoogle() const override { return marketIdGoogle; }
    PurchaseType GetPurchaseType() const override { return purchaseType; }
    // A reference into the item: whoever keeps it must keep the item alive, as Shop::GetMetadata
    // does.
    const PurchasableMetadata& DefaultMetadata() const { return defaultMetadata; }

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("id", &ShopItem::id),
                               Engine::Field("marketIdApple", &ShopItem::marketIdApple),
                               Engine::Field("marketIdGoogle", &ShopItem::marketIdGoogle),
                               Engine::Field("purchaseType", &ShopItem::purchaseType),
                               Engine::Field("defaultMetadata", &ShopItem::defaultMetadata));
    }

protected:
    // Construction and copying are left to derived kinds, so outside code cannot copy an item
    // through this base and lose its derived part.
    ShopItem() = default;
    ShopItem(const ShopItem&) = default;
    ShopItem& operator=(const ShopItem&) = default;
};

}  // namespace Vexo
