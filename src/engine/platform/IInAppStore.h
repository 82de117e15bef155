#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Vexo::Engine {

// A product as the store shows it: its texts and its price, formatted with its currency.
struct StoreProduct {
    std::string id;
    std::string title;
    std::string description;
    std::string price;
};

// The proof of one completed purchase: the store's own id for it and the product bought.
struct StoreReceipt {
    std::string id;
    std::string product;
};

enum class StorePurchaseStatus { Completed, Cancelled, Failed };

struct StorePurchaseResult {
    StorePurchaseStatus status = StorePurchaseStatus::Failed;
    StoreReceipt receipt;  // Completed only
    std::string error;     // Failed only
};

// The platform's in-app store, as far as the game's store service uses it. Every callback
// arrives later on the main loop, never within the call. A completed purchase stays pending
// (also across launches) until the game finishes it, so a purchase is never lost between the
// store's answer and the game's grant.
class IInAppStore {
public:
    virtual ~IInAppStore() = default;

    // Makes the products sellable; `done` tells whether the store can sell now.
    virtual void PrepareProducts(const std::vector<std::string>& productIds,
                                 std::function<void(bool)> done) = 0;
    // The texts of a prepared product; none for a product the store does not know.
    virtual std::optional<StoreProduct> Product(const std::string& productId) const = 0;
    virtual void Purchase(const std::string& productId, std::function<void(StorePurchaseResult)> done) = 0;
    // The completed purchases not finished yet, oldest first.
    virtual std::vector<StoreReceipt> PendingReceipts() const = 0;
    // The game has delivered the purchase: it leaves the pending receipts.
    virtual void Finish(const std::string& receiptId) = 0;
    virtual void Restore(std::function<void(bool)> done) = 0;
};

}  // namespace Vexo::Engine
