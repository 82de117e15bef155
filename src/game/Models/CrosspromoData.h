#pragma once

#include <memory>

#include "game/Backend/Endpoints/Crosspromo/Crosspromo.h"

namespace Vexo {

struct CrosspromoData {
    // None until a package was read.
    std::shared_ptr<Vexo::Crosspromo> Crosspromo;
};

}  // namespace Vexo
