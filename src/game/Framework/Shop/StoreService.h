#pragma once

#include "game/Framework/Shop/IShopService.h"

namespace Vexo {

// Stand-in: the desktop has no in-app store. It starts at once, is never ready to sell and
// every purchase fails at once.
class StoreService final : public IShopService {
public:
    Task<void> InitAsync() override { return Task<void>::CompletedTask(); }
    bool IsInited() const override { return false; }
    Task<bool> PurchaseAsync(std::shared_ptr<ShopItem>) override { return Task<bool>::FromResult(false); }
};

}  // namespace Vexo
