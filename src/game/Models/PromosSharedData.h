#pragma once

#include <memory>

#include "game/Backend/Endpoints/Promos/PromosConfig.h"

namespace Vexo {

struct PromosSharedData {
    // None until the backend's promotions were received.
    std::shared_ptr<PromosConfig> Config;
};

}  // namespace Vexo
