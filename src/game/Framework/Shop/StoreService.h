#pragma once

#include "game/Framework/Shop/IShopService.h"

namespace Vexo {

// Stand-in: the desktop has no in-app store, so nothing can be bought. Its start-up completes
// at once.
class StoreService final : public IShopService {
public:
    Task<void> InitAsync() override { return Task<void>::CompletedTask(); }
};

}  // namespace Vexo
