#include "game/Framework/Shop/ShopPurchasePopupController.h"

namespace Vexo {

Task<void> ShopPurchasePopupController::RunAsync(CancellationToken token) {
    token.ThrowIfCancellationRequested();
    const auto getItem = Input();
    const auto item = getItem ? getItem() : nullptr;
    ItemIds.push_back(item ? item->Id() : std::string());
    SetResult(Answers.Next());
    return Task<void>::CompletedTask();
}

}  // namespace Vexo
