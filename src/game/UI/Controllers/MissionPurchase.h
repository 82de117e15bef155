#pragma once

#include <functional>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/scene/Object.h"

namespace Vexo {

class MissionPurchaseView;

// What the mission popups that sell the mission share.
class MissionPurchase {
public:
    // Refreshes the store under the view's loader, then shows the price and the buy button.
    // A store that is not ready shows the connection error, then `stopPopup` closes the popup.
    static Task<void> RefreshStoreAsync(Engine::Ref<MissionPurchaseView> view, CancellationToken token,
                                        std::function<void()> stopPopup);
    // After the purchase (which recorded the mission as won): universe selection after the
    // universe's last level, else the map with the portrait walking from the mission; the
    // victory popup shows on arrival.
    static void RouteAfterPurchase();
};

}  // namespace Vexo
