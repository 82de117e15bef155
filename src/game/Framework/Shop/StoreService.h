#pragma once

#include "game/Framework/Shop/IShopService.h"

namespace Vexo {

// Stand-in: the desktop has no in-app store; the store and its purchases are built by a later
// issue. Its start-up completes at once.
class StoreService final : public IShopService {
public:
    Task<void> InitAsync() override { return Task<void>::CompletedTask(); }
};

}  // namespace Vexo
