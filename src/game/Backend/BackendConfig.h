#pragma once

#include <tuple>

#include "engine/data/Fields.h"
#include "game/Models/UpdateConfigState.h"

namespace Vexo {

// The backend's editor-authored settings, loaded by class name from the asset catalogue
// ("BackendConfig"). The caps bound what one content update may bring; an update beyond any
// of them is refused whole.
struct BackendConfig {
    int MaxUpdateWorlds = static_cast<int>(UpdateCaps{}.Worlds);
    int MaxUpdateLevels = static_cast<int>(UpdateCaps{}.Levels);
    int MaxUpdateQuestions = static_cast<int>(UpdateCaps{}.Questions);

    // The caps as the content-update merge takes them; a negative cap allows nothing.
    UpdateCaps GetUpdateCaps() const;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("MaxUpdateWorlds", &BackendConfig::MaxUpdateWorlds),
                               Engine::Field("MaxUpdateLevels", &BackendConfig::MaxUpdateLevels),
                               Engine::Field("MaxUpdateQuestions", &BackendConfig::MaxUpdateQuestions));
    }
};

}  // namespace Vexo
