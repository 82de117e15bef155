#include "game/Framework/Shop/Shop.h"

namespace Vexo {

Task<void> Shop::InitAsync() {
    if (!init_) {
        isInitialized_ = true;
        init_ = Task<void>::CompletedTask();
    }
    return *init_;
}

void Shop::ApplyPromo() {
    // No promotions are received yet, so nothing changes.
    ++promoApplications_;
}

}  // namespace Vexo
