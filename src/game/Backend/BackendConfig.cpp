#include "game/Backend/BackendConfig.h"

#include <algorithm>

namespace Vexo {

UpdateCaps BackendConfig::GetUpdateCaps() const {
    const auto cap = [](int value) { return static_cast<std::size_t>(std::max(value, 0)); };
    return {cap(MaxUpdateWorlds), cap(MaxUpdateLevels), cap(MaxUpdateQuestions)};
}

}  // namespace Vexo
