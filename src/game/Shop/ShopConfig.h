#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/async/Task.h"
#include "engine/data/Fields.h"
#include "game/Framework/Shop/ShopItem.h"

namespace Vexo {

class IConfigProvider;

// The catalogue. As authored it lists the keys of the item assets, each an asset of its own
// kind (ShopQuestionsPack, ShopBonusPack, ShopPromoPack, ShopAcessPack) in the catalogue's
// index; LoadItemsAsync reads them. The order of `shopItems` is the order of every lookup;
// `promoItems` are the items a promotion can put in the place of a regular one.
class ShopConfig {
public:
    std::vector<std::string> shopItems;
    std::vector<std::string> promoItems;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("shopItems", &ShopConfig::shopItems),
                               Engine::Field("promoItems", &ShopConfig::promoItems));
    }

    // Loads the listed items once per config object. A key the index does not hold as one of
    // the kinds, or whose asset fails to load, is logged and left out: the rest still sells.
    Task<void> LoadItemsAsync(std::shared_ptr<IConfigProvider> configs);
    bool AreItemsLoaded() const { return loaded_; }

    const std::vector<std::shared_ptr<ShopItem>>& GetShopItems() const { return shopItems_; }
    const std::vector<std::shared_ptr<ShopItem>>& GetPromoItems() const { return promoItems_; }
    // The regular items followed by the promotion items: what the store prepares.
    std::vector<std::shared_ptr<ShopItem>> GetAllItems() const;

    // For tests and benchmarks that build a catalogue in memory.
    void SetItems(std::vector<std::shared_ptr<ShopItem>> shop, std::vector<std::shared_ptr<ShopItem>> promo);

private:
    std::vector<std::shared_ptr<ShopItem>> shopItems_;
    std::vector<std::shared_ptr<ShopItem>> promoItems_;
    bool loaded_ = false;
};

}  // namespace Vexo
