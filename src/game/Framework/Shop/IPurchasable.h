#pragma once

#include <string>

#include "engine/async/Task.h"

namespace Vexo {

enum class PurchaseType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

// The display texts of an item; Price is the store's own text, currency included.
class IPurchasableMetadata {
public:
    virtual ~IPurchasableMetadata() = default;

    virtual const std::string& Name() const = 0;
    virtual const std::string& Description() const = 0;
    virtual const std::string& Price() const = 0;
};

// An item the store can sell.
class IPurchasable {
public:
    virtual ~IPurchasable() = default;

    virtual const std::string& Id() const = 0;
    virtual const std::string& MarketIdApple() const = 0;
    virtual const std::string& MarketIdGoogle() const = 0;
    virtual PurchaseType GetPurchaseType() const = 0;
    // Applies the item's grant to the game state in one load-modify-save. The save is started
    // at once; the returned task ends when it is written (the store service waits for it before
    // it tells the store the purchase is delivered).
    virtual Task<void> HandlePurchase() = 0;
};

}  // namespace Vexo
