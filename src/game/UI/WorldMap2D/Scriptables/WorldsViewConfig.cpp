/*
 * Finds how a world is drawn. A shipped entry with the world's id wins; otherwise the downloaded
 * art is combined with the layout and roads of a shipped entry, chosen by the world's place in the
 * universe. A world with neither gets an empty record, which callers have to check for.
 */
#include "game/UI/WorldMap2D/Scriptables/WorldsViewConfig.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/data/Json.h"
#include "game/Debug.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Models/Grid.h"
#include "game/Models/LevelSharedData.h"
#include "game/Models/Universe.h"

namespace Vexo {

namespace {}  // namespace

// With 5 entries, positions 0 to 6 give 0, 1, 2, 3, 4, 4, 1. With 3 entries, position 3 has
// remainder 0, becomes 4 and wraps to 1. An empty list gives -1.
int WorldsViewConfig::ArchetypeIndex(int position, int count) {
    if (count <= 0) return -1;
    if (position == 0) return 0;
    int index = position % count;
    if (index == 0) index = 4;
    // Entry 4 exists only in a list of five or more: a shorter list wraps instead of failing
    // the whole map with an index error.
    if (index >= count) index %= count;
    return index;
}

WorldsViewConfig::WorldInfo WorldsViewConfig::GetWorldInfo(const World& world) const {
    const auto level = SharedData::Get<LevelSharedData>();
    static const std::vector<std::shared_ptr<World>> none;
    // Without a universe the list is empty: shipped worlds are still found, but a downloaded one
    // then has no position and the other overload throws.
    const auto& worlds = level && level->CurrentUniverse ? level->CurrentUniverse->Worlds() : none;
    return GetWorldInfo(world, worlds, *SharedData::Get<UiSpritesSharedData>());
}

WorldsViewConfig::WorldInfo WorldsViewConfig::GetWorldInfo(
    const World& world, const std::vector<std::shared_ptr<World>>& universeWorlds,
    const UiSpritesSharedData& downloaded) const {
    for (std::size_t i = 0; i < worldInfos.size(); ++i) {
        if (worldInfos[i].id != world.Id) continue;
        // Works on a copy, so that filling in the neighbour's art leaves the stored entry as it
        // is. The last entry keeps its own NextWorldSprites.
        WorldInfo info = worldInfos[i];
        if (i + 1 < worldInfos.size()) info.NextWorldSprites = worldInfos[i + 1].sprites;
        return info;
    }
    const auto found = downloaded.Values.find(world.Id);
    if (found == downloaded.Values.end()) return {};
    const UiData* uiData = &found->second;
    // The neighbour is the next record in the container's own order, not the next world of the
    // universe; the last record has none.
    const auto next = std::next(found);
    const UiData* nextUiData = next == downloaded.Values.end() ? nullptr : &next->second;

    int position = -1;
    for (std::size_t i = 0; i < universeWorlds.size(); ++i) {
        // Compares addresses, not ids, so the caller must pass the very object the universe holds.
        // A copy with the same id counts as outside.
        if (universeWorlds[i].get() == &world) position = static_cast<int>(i);
    }
    const int count = static_cast<int>(worldInfos.size());
    // A world outside the universe has no position: its index is -1, which no list holds.
    const int index = position < 0 ? -1 : ArchetypeIndex(position, count);
    const auto entryAt = [&](int at) -> const WorldInfo& {
        if (at < 0 || at >= count) {
            throw std::out_of_range(fmt::format("[{}] no archetype entry {} for world {} ({} entries)",
                                                TypeName, at, world.Id, count));
        }
        return worldInfos[static_cast<std::size_t>(at)];
    };
    const WorldInfo& archetype = entryAt(position == 0 ? 0 : index);
    WorldInfo info;
    info.id = world.Id;
    info.archetypeData = archetype.archetypeData;
    info.archetypeSprites = archetype.archetypeSprites;
    info.data = WorldViewData::Create(uiData);
    info.sprites = WorldViewSprites::Create(uiData);
    info.NextWorldSprites = WorldViewSprites::Create(nextUiData);
    const WorldInfo& indexed = entryAt(index);
    Debug::Log(fmt::format("[{}] GetWorldInfo(world={} uiData={} nextUiData={}) => index={} worldInfo={}",
                           TypeName, Engine::Json::Serialize(world, false, false),
                           Engine::Json::Serialize(*uiData, false, false),
                           nextUiData ? Engine::Json::Serialize(*nextUiData, false, false) : "null", index,
                           Engine::Json::Serialize(indexed, false, false)));
    return info;
}

}  // namespace Vexo
