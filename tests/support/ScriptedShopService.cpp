/*
 * Logs the requested id, takes a scripted answer, and awaits the item's grant before raising the
 * success event.
 */
#include "support/ScriptedShopService.h"

namespace Vexo::Testing {

Task<bool> ScriptedShopService::PurchaseAsync(std::shared_ptr<IPurchasable> entry) {
    purchased.push_back(entry ? entry->Id() : std::string());
    // A null item or an unready store uses up no scripted answer.
    const bool bought = entry && ready && purchases.Next();
    if (!bought) {
        if (entry) OnError.Raise(entry);
        co_return false;
    }
    auto grant = entry->HandlePurchase();
    co_await grant;
    OnPurchased.Raise(entry);
    co_return true;
}

}  // namespace Vexo::Testing
