#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "game/Shop/ShopBonusPack.h"
#include "game/Shop/ShopItem.h"

namespace Vexo {

// The shared shop model.
//
// Stand-in: the desktop sells nothing. The catalogue is what SetCatalogue gave (none on the
// desktop), promotions change nothing, and the promotion pack is offered only while its flag
// is set.
class Shop {
public:
    // False until the backend's promotions have been applied to the shop.
    bool IsPromoPackAvailable = false;

    // Initialises once; a second call while one runs waits for the same work.
    Task<void> InitAsync();
    // Refreshes the catalogue, the promotions and (when asked) the store service.
    Task<void> InitAsyncForced(bool forceInitShopService);
    // Applies the backend's promotions once per initialisation; none received here.
    void ApplyPromo();

    // The runtime items with the promotions applied; none before the shop is ready.
    std::optional<std::vector<std::shared_ptr<ShopItem>>> GetAll() const;
    // The first bonus pack of exactly that kind; none before the shop is ready or without one.
    std::shared_ptr<ShopBonusPack> GetFirstBonusPackOfType(BonusType bonusType) const;
    std::optional<ShopItemMetadata> GetMetadata(std::string_view id) const;

    // Makes the shop ready with these items.
    void SetCatalogue(std::vector<std::shared_ptr<ShopItem>> items);

    bool IsInitialized() const { return isInitialized_; }
    int PromoApplications() const { return promoApplications_; }

private:
    std::optional<Task<void>> init_;
    bool isInitialized_ = false;
    int promoApplications_ = 0;
    std::optional<std::vector<std::shared_ptr<ShopItem>>> catalogue_;
};

}  // namespace Vexo
