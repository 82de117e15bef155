#pragma once

#include <memory>

#include "engine/async/Task.h"
#include "game/Models/AppConfig.h"

namespace Vexo {

class IAppConfigProvider {
public:
    virtual ~IAppConfigProvider() = default;

    virtual Task<> InitAsync() = 0;
    // Null until InitAsync has finished.
    virtual std::shared_ptr<AppConfig> GetAppConfig() const = 0;
};

}  // namespace Vexo
