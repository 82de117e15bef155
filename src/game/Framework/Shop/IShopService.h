#pragma once

#include <memory>

#include "engine/async/Task.h"

namespace Vexo {

class ShopItem;

// The in-app store.
class IShopService {
public:
    virtual ~IShopService() = default;

    virtual Task<void> InitAsync() = 0;
    // The store is ready to sell.
    virtual bool IsInited() const = 0;
    // True once the item's grant has been applied to the game state.
    virtual Task<bool> PurchaseAsync(std::shared_ptr<ShopItem> item) = 0;
};

}  // namespace Vexo
