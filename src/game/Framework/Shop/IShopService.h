#pragma once

#include "engine/async/Task.h"

namespace Vexo {

// The in-app store.
class IShopService {
public:
    virtual ~IShopService() = default;

    virtual Task<void> InitAsync() = 0;
};

}  // namespace Vexo
