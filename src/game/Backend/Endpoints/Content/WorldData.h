#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/data/Fields.h"
#include "game/Backend/Endpoints/Content/ChestData.h"
#include "game/Backend/Endpoints/Content/LevelData.h"
#include "game/Backend/Endpoints/Content/UiData.h"
#include "game/Models/World.h"

namespace Vexo {

// A new or changed world as a content update sends it. Every world of an update is taken,
// whatever its status.
struct WorldData {
    static constexpr std::string_view STATUS_PUBLISHED = "STATUS_PUBLISHED";
    static constexpr std::string_view STATUS_TEST = "STATUS_TEST";

    std::optional<std::string> identifier;
    std::optional<std::vector<LevelData>> levels;
    std::optional<ChestData> chest;
    std::string status;
    std::optional<UiData> ui;

    bool IsPublished() const { return status == STATUS_PUBLISHED; }
    bool IsTesting() const { return status == STATUS_TEST; }

    // Throws std::invalid_argument when "identifier", "levels" or "chest" is missing, or a
    // level cannot be played.
    std::shared_ptr<World> AsWorld() const;

    static constexpr auto Fields() {
        return std::make_tuple(
            Engine::Field("identifier", &WorldData::identifier), Engine::Field("levels", &WorldData::levels),
            Engine::Field("chest", &WorldData::chest), Engine::Field("status", &WorldData::status),
            Engine::Field("ui", &WorldData::ui));
    }
};

}  // namespace Vexo
