#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/data/Fields.h"
#include "game/Models/Chest.h"
#include "game/Models/Decoration.h"
#include "game/Models/Level.h"

namespace Vexo {

// One world of the map. Its Id is its letter followed by its 1-based universe number ("B2").
// Worlds are shared: every screen works on the catalogue's own World objects.
struct World {
    std::string Id;
    std::vector<Decoration> Decorations;
    Vexo::Chest Chest;
    std::vector<std::shared_ptr<Level>> Levels;

    // The first UTF-16 code unit of Id, NUL when Id is empty.
    char16_t Letter() const;
    // The integer after the first character of Id, minus 1; 0 when there is no such integer.
    int UniverseIndex() const;
    // Rewrites Id as its first character followed by index + 1.
    void SetUniverseIndex(int index);

    static constexpr auto Fields() {
        return std::make_tuple(
            Engine::Field("Id", &World::Id), Engine::Field("Decorations", &World::Decorations),
            Engine::Field("Chest", &World::Chest), Engine::Field("Levels", &World::Levels));
    }
};

}  // namespace Vexo
