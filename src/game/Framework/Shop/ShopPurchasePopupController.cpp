/*
 * Runs the purchase popup of one item. RunAsync opens the view, starts UpdateViewAsync beside it
 * and waits for close, buy or the video button, so the player can act while the shop still
 * refreshes. UpdateViewAsync shows the item twice, before and after the refresh, and stops the run
 * when the store is not ready. The result is Cancelled unless a purchase or a video answers
 * otherwise.
 */
#include "game/Framework/Shop/ShopPurchasePopupController.h"

#include <fmt/format.h>

#include "engine/async/Scheduler.h"
#include "game/Backend/Backend.h"
#include "game/Debug.h"
#include "game/Framework/Ads/RewardedVideoController.h"
#include "game/Framework/Shop/IShopService.h"
#include "game/Framework/Shop/Shop.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Gameplay/Dialogs/ErrorsPopupController.h"
#include "game/Models/AdSharedData.h"
#include "game/Models/LevelSharedData.h"
#include "game/Shop/ShopBonusPack.h"

namespace Vexo {
namespace {

// An empty source gives null; calling an empty std::function would throw.
std::shared_ptr<IPurchasable> ItemOf(const ShopPurchasePopupController::ItemSource& source) {
    return source ? source() : nullptr;
}

}  // namespace

Task<void> ShopPurchasePopupController::UpdateViewAsync(ItemSource getPurchasable,
                                                        AdScenarioType adScenarioType,
                                                        ViewHandle<IShopPurchaseView> view,
                                                        CancellationToken token) {
    // No value for the online state yet, since the store has not been asked.
    if (view) view->DisplayItem(ItemOf(getPurchasable), adScenarioType, std::nullopt);
    try {
        auto refresh = SharedData::Get<Shop>()->InitAsyncForced(true);
        co_await refresh;
    } catch (const std::exception& e) {
        // The store then reads as not ready: the player is told and the popup closes.
        Debug::LogError(fmt::format("[{}] The shop refresh failed: {}", TypeName, e.what()));
    }
    // Asked after the refresh even if it failed, because the service's own state decides whether
    // the item can be sold.
    const bool isOnline = Services::GetService<IShopService>()->IsInited();
    if (token.IsCancellationRequested()) co_return;
    // The item is obtained again, as the refresh may have changed what the source returns.
    if (view) view->DisplayItem(ItemOf(getPurchasable), adScenarioType, isOnline);
    if (isOnline) co_return;
    auto error = ErrorsPopupController::StartAsync(ErrorType::ShopConnection, {});
    co_await error;
    // Ends the run that is still waiting for a button. The token is checked again because the run
    // may have been cancelled while the error was shown.
    if (!token.IsCancellationRequested()) Stop();
}

Task<void> ShopPurchasePopupController::RunAsync(CancellationToken token) {
    // An early or cancelled end must never hand the previous run's purchase to this caller.
    SetResult(ResultCode::Cancelled);
    const ItemSource getItem = Input();
    AdScenarioType adScenarioType = AdScenarioType::unknown;
    // A video can replace a purchase only during a level and for a bonus pack, whose bonus type
    // picks the scenario. Another kind of item, or no current level, leaves it unknown.
    if (SharedData::Get<LevelSharedData>()->CurrentLevel) {
        if (const auto pack = std::dynamic_pointer_cast<ShopBonusPack>(ItemOf(getItem)))
            adScenarioType = AdSharedData::GetBonusAdScenarioType(pack->GetBonusType());
    }
    ViewHandle<IShopPurchaseView> view = co_await SpawnViewAsync<IShopPurchaseView>();
    if (!view) throw std::runtime_error("[ShopPurchasePopupController] the purchase view is missing");
    std::exception_ptr failure;
    try {
        // Not awaited, so the buttons below answer from the start and closing need not wait for
        // the refresh.
        Async::Forget(UpdateViewAsync(getItem, adScenarioType, view, token), TypeName);
        CancellationSource buttons(token);
        const auto close = view->OnCloseAsync(buttons.Token());
        const auto buy = view->OnBuyAsync(buttons.Token());
        const auto ads = view->OnAdsAsync(buttons.Token());
        // The order gives the index: 0 close, 1 buy, 2 video. Close has no branch below and keeps
        // the Cancelled set at the start.
        const auto first = Async::WhenAny({close, buy, ads});
        const int pressed = co_await first;
        buttons.Cancel();
        buttons.Release();
        token.ThrowIfCancellationRequested();
        if (pressed == 1) {
            view->DisplayLoading(true);
            // Buys what the source returns at this moment, which may differ from the item first
            // shown.
            auto purchase = Services::GetService<IShopService>()->PurchaseAsync(ItemOf(getItem));
            const bool bought = co_await purchase;
            if (bought) Async::Forget(Backend::SyncProgressAsync(), TypeName);
            SetResult(bought ? ResultCode::PurchaseCompleted : ResultCode::Error);
        } else if (pressed == 2) {
            // Uses the run's token, since the buttons' source has already been cancelled.
            auto video = RewardedVideoController::StartAsync(adScenarioType, token);
            const bool earned = co_await video;
            // A video not watched to its end is no failed purchase: no error popup follows.
            SetResult(earned ? ResultCode::ReplacedWithRewardedAds : ResultCode::Cancelled);
        }
    } catch (...) {
        // Held back so that the view is given back before the failure reaches the caller.
        failure = std::current_exception();
    }
    view.Dispose();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace Vexo
