#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/Framework/Controller/Controller.h"
#include "game/Framework/ScriptedAnswers.h"
#include "game/Framework/Shop/ShopItem.h"

namespace Vexo {

namespace detail {
enum class ShopPurchaseResultCode {
    Cancelled = 0,
    Error = 1,
    PurchaseCompleted = 2,
    ReplacedWithRewardedAds = 3
};
}  // namespace detail

// The purchase popup of one item, which it obtains by calling its input.
//
// Stand-in: the desktop sells nothing and shows no video. A run asks for the item, notes its
// id (none when the function gives none) and ends at once with the next queued result, else
// Cancelled, as a player closing the popup.
class ShopPurchasePopupController final
    : public Controller<ShopPurchasePopupController, detail::ShopPurchaseResultCode,
                        std::function<std::shared_ptr<ShopItem>()>> {
public:
    using ResultCode = detail::ShopPurchaseResultCode;

    Task<void> RunAsync(CancellationToken token) override;

    ScriptedAnswers<ResultCode> Answers{ResultCode::Cancelled};
    // The id of the item of each run, "" when there was none.
    std::vector<std::string> ItemIds;
};

}  // namespace Vexo
