#pragma once

#include "game/Configs/BuildType.h"

namespace Vexo {

// The type of this build, a constant of the build; the ad and push configurations read it to
// pick their per-build entries.
class BuildTypeUtil {
public:
    static constexpr BuildType GetBuildType() { return BuildType::Production; }
};

}  // namespace Vexo
