#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/data/Fields.h"
#include "game/Models/UiSpritesSharedData.h"
#include "game/Models/World.h"
#include "game/UI/WorldMap2D/Scriptables/WorldViewArchetypeData.h"
#include "game/UI/WorldMap2D/Scriptables/WorldViewArchetypeSprites.h"
#include "game/UI/WorldMap2D/Scriptables/WorldViewData.h"
#include "game/UI/WorldMap2D/Scriptables/WorldViewSprites.h"

namespace Vexo {

// The art of the map's worlds: an entry per shipped world, whose layouts also serve as the
// archetypes of downloaded worlds.
class WorldsViewConfig {
public:
    static constexpr std::string_view TypeName = "WorldsViewConfig";

    // How one world is drawn. Copies share the assets they point to; an empty record (every
    // member none) means the world has no art.
    struct WorldInfo {
        std::string id;
        std::shared_ptr<WorldViewArchetypeData> archetypeData;
        std::shared_ptr<WorldViewArchetypeSprites> archetypeSprites;
        std::shared_ptr<WorldViewData> data;
        std::shared_ptr<WorldViewSprites> sprites;
        // The art of the world above, which its border blends into.
        std::shared_ptr<WorldViewSprites> NextWorldSprites;

        static constexpr auto Fields() {
            return std::make_tuple(Engine::Field("id", &WorldInfo::id),
                                   Engine::Field("archetypeData", &WorldInfo::archetypeData),
                                   Engine::Field("archetypeSprites", &WorldInfo::archetypeSprites),
                                   Engine::Field("data", &WorldInfo::data),
                                   Engine::Field("sprites", &WorldInfo::sprites),
                                   Engine::Field("NextWorldSprites", &WorldInfo::NextWorldSprites));
        }
    };

    std::vector<WorldInfo> worldInfos;

    // The art of `world`, a world of the current universe: its own entry, else its downloaded
    // art laid out on an archetype chosen by its position (the first world takes entry 0, the
    // others cycle through entries 1 to 4). An empty record when it has neither.
    WorldInfo GetWorldInfo(const World& world) const;
    // The same over explicit inputs: the current universe's worlds and the downloaded art.
    // Throws std::out_of_range for a world outside `universeWorlds` that needs an archetype.
    WorldInfo GetWorldInfo(const World& world, const std::vector<std::shared_ptr<World>>& universeWorlds,
                           const UiSpritesSharedData& downloaded) const;

    // The entry that a downloaded world at position `position` lays out on, out of `count`.
    // Position 0 takes entry 0; later ones take position mod count, a remainder of 0 taking
    // entry 4. With fewer than five entries an index past the list wraps within it.
    static int ArchetypeIndex(int position, int count);

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("worldInfos", &WorldsViewConfig::worldInfos));
    }
};

}  // namespace Vexo
