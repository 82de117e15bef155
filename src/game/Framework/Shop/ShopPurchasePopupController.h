#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "game/Backend/Endpoints/AdSettings/AdScenarioType.h"
#include "game/Framework/Controller/Controller.h"
#include "game/Framework/Pooling/ViewHandle.h"
#include "game/Framework/Shop/IPurchasable.h"
#include "game/Gameplay/Views/IShopPurchaseView.h"

namespace Vexo {

namespace detail {
enum class ShopPurchaseResultCode {
    Cancelled = 0,
    Error = 1,
    PurchaseCompleted = 2,
    ReplacedWithRewardedAds = 3
};
}  // namespace detail

// The purchase popup of one item, which it obtains by calling its input each time it needs it
// (the shop's runtime list may change while the popup refreshes the shop). Buying goes through
// the store service, which grants the item; a bonus pack during a level may offer a rewarded
// video instead, whose reward the caller grants.
class ShopPurchasePopupController final
    : public Controller<ShopPurchasePopupController, detail::ShopPurchaseResultCode,
                        std::function<std::shared_ptr<IPurchasable>()>> {
public:
    static constexpr std::string_view TypeName = "ShopPurchasePopupController";
    using ResultCode = detail::ShopPurchaseResultCode;
    using ItemSource = std::function<std::shared_ptr<IPurchasable>()>;

    Task<void> RunAsync(CancellationToken token) override;

    // Shows the item while the shop refreshes, then as the refreshed store can sell it; a
    // store that cannot sell shows the connection error and closes the popup (Cancelled).
    static Task<void> UpdateViewAsync(ItemSource getPurchasable, AdScenarioType adScenarioType,
                                      ViewHandle<IShopPurchaseView> view, CancellationToken token);
};

}  // namespace Vexo
