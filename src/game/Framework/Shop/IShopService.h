#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "game/Framework/Shop/IPurchasable.h"

namespace Vexo {

// The store service, the only boundary to the platform's in-app store. A purchase it reports
// as successful has already applied the item's grant; callers never grant a bought item.
class IShopService {
public:
    virtual ~IShopService() = default;

    // The store is ready to sell.
    virtual bool IsInited() const = 0;
    // Raised after a purchase completed and its grant was applied.
    Engine::Event<std::shared_ptr<IPurchasable>> OnPurchased;
    // Raised when buying an item failed or was cancelled.
    Engine::Event<std::shared_ptr<IPurchasable>> OnError;

    // Prepares the store with the whole catalogue. Without `isForced` a ready store answers
    // true at once. The answer is whether the store is ready.
    virtual Task<bool> InitAsync(bool isForced) = 0;
    // The prepared catalogue by catalogue id.
    virtual Task<std::map<std::string, std::shared_ptr<IPurchasable>>> GetAllAsync() = 0;
    // The store's texts of the item with that catalogue id; none when the store has none.
    virtual std::shared_ptr<const IPurchasableMetadata> GetMetadata(const std::string& id) const = 0;
    // True: the purchase completed and the grant was applied, then OnPurchased was raised.
    // False: it failed, was cancelled or got no answer in time; OnError was raised, nothing
    // was granted.
    virtual Task<bool> PurchaseAsync(std::shared_ptr<IPurchasable> entry) = 0;
    virtual Task<bool> RestoreTransactionsAsync() = 0;
};

}  // namespace Vexo
