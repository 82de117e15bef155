/*
 * Turns the authored item keys into loaded shop items. Each key is looked up in the asset
 * catalogue to find its kind, loaded as that concrete type and kept as a ShopItem. The regular
 * list is loaded before the promotion list, and both are stored together at the end.
 */
#include "game/Shop/ShopConfig.h"

#include <fmt/format.h>

#include "engine/assets/AssetCatalog.h"
#include "game/Debug.h"
#include "game/Framework/Configs/IConfigProvider.h"
#include "game/Shop/ShopAcessPack.h"
#include "game/Shop/ShopBonusPack.h"
#include "game/Shop/ShopPromoPack.h"
#include "game/Shop/ShopQuestionsPack.h"

namespace Vexo {
namespace {

// Loads the asset as its concrete type and returns it as the base pointer. Both parameters are
// taken by value, so they outlive the suspension.
template <class T>
Task<std::shared_ptr<ShopItem>> LoadAs(std::shared_ptr<IConfigProvider> configs, std::string key) {
    auto load = configs->LoadConfigAsync<T>(std::move(key));
    std::shared_ptr<T> item = co_await load;
    co_return item;
}

// Which kind the catalogue's index gives `key`; 0 when none of the shop's.
int KindOf(const std::string& key) {
    // The first location with a shop type decides; locations of other types are passed over. The
    // numbers must agree with the cases in LoadItem.
    for (const auto& location : Engine::Assets::Catalog().Locate(key)) {
        if (location.type == ShopQuestionsPack::AssetTypeName) return 1;
        if (location.type == ShopBonusPack::AssetTypeName) return 2;
        if (location.type == ShopPromoPack::AssetTypeName) return 3;
        if (location.type == ShopAcessPack::AssetTypeName) return 4;
    }
    return 0;
}

// The item under `key` as the kind the catalogue's index gives it; none for another type.
Task<std::shared_ptr<ShopItem>> LoadItem(std::shared_ptr<IConfigProvider> configs, std::string key) {
    // The kind is worked out before any case moves the key away.
    switch (KindOf(key)) {
        case 1:
            return LoadAs<ShopQuestionsPack>(std::move(configs), std::move(key));
        case 2:
            return LoadAs<ShopBonusPack>(std::move(configs), std::move(key));
        case 3:
            return LoadAs<ShopPromoPack>(std::move(configs), std::move(key));
        case 4:
            return LoadAs<ShopAcessPack>(std::move(configs), std::move(key));
        default:
            return Task<std::shared_ptr<ShopItem>>::FromResult(nullptr);
    }
}

// Loads one key at a time, so the result keeps the order of the keys: with A, B, C and a failing B
// it holds A, C.
Task<std::vector<std::shared_ptr<ShopItem>>> LoadList(std::shared_ptr<IConfigProvider> configs,
                                                      std::vector<std::string> keys) {
    std::vector<std::shared_ptr<ShopItem>> items;
    items.reserve(keys.size());
    for (const auto& key : keys) {
        std::shared_ptr<ShopItem> item;
        // The try covers both the call and the await, so an exception from either costs only this
        // item.
        try {
            auto load = LoadItem(configs, key);
            item = co_await load;
        } catch (const std::exception& e) {
            Debug::LogError(
                fmt::format("[ShopConfig] The shop item '{}' cannot be loaded: {}", key, e.what()));
            continue;
        }
        // Null stands for a key of no known kind, and also for a load that ended without an item.
        if (!item) {
            Debug::LogError(
                fmt::format("[ShopConfig] '{}' is no shop item of the catalogue: left out.", key));
            continue;
        }
        items.push_back(std::move(item));
    }
    co_return items;
}

}  // namespace

Task<void> ShopConfig::LoadItemsAsync(std::shared_ptr<IConfigProvider> configs) {
    if (loaded_) co_return;
    auto shop = LoadList(configs, shopItems);
    auto regular = co_await shop;
    auto promo = LoadList(configs, promoItems);
    auto promotions = co_await promo;
    // Stored only once both lists are complete, so the getters do not see new regular items beside
    // old promotions while a load is suspended.
    shopItems_ = std::move(regular);
    promoItems_ = std::move(promotions);
    loaded_ = true;
}

// Returns a new vector that shares the items themselves; an item present in both lists appears
// twice.
std::vector<std::shared_ptr<ShopItem>> ShopConfig::GetAllItems() const {
    std::vector<std::shared_ptr<ShopItem>> all = shopItems_;
    all.insert(all.end(), promoItems_.begin(), promoItems_.end());
    return all;
}

void ShopConfig::SetItems(std::vector<std::shared_ptr<ShopItem>> shop,
                          std::vector<std::shared_ptr<ShopItem>> promo) {
    shopItems_ = std::move(shop);
    promoItems_ = std::move(promo);
    // Makes a later LoadItemsAsync return at once, so it does not replace these items.
    loaded_ = true;
}

}  // namespace Vexo
