#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/async/Task.h"
#include "game/Backend/Endpoints/AdSettings/AdScenarioType.h"
#include "game/Framework/Shop/IPurchasable.h"

namespace Vexo {

// The purchase popup of one item, as its controller drives it.
class IShopPurchaseView {
public:
    static constexpr std::string_view Name = "ShopPurchaseView";

    virtual ~IShopPurchaseView() = default;

    // Each ends at the next click of its button.
    virtual Task<void> OnCloseAsync(CancellationToken token) = 0;
    virtual Task<void> OnBuyAsync(CancellationToken token) = 0;
    virtual Task<void> OnAdsAsync(CancellationToken token) = 0;
    virtual void DisplayLoading(bool shown) = 0;
    // Fills the popup for the item. `isOnline`: none while the store is being refreshed (only
    // close and the loader), false when the store cannot sell, true when it can.
    virtual void DisplayItem(std::shared_ptr<IPurchasable> item, AdScenarioType adScenarioType,
                             std::optional<bool> isOnline) = 0;
};

}  // namespace Vexo
