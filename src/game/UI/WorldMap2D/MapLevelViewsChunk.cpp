/*
 * Keeps one world's level markers and chest in step with its data, in two stages: positioning
 * reuses or spawns the marker objects, then updating gives them names, sprites and statuses.
 * Updating throws when the positioning has not been done. Level k is matched to the k-th live
 * child of the chunk's object, so child order is what ties markers to levels. Positioning and
 * clearing are coroutines that can outlive the chunk, so they hold a weak reference to it and test
 * that before touching members after an await.
 */
#include "game/UI/WorldMap2D/MapLevelViewsChunk.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/data/Json.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/Debug.h"
#include "game/Framework/Pooling/ISpawner.h"
#include "game/Framework/Services.h"
#include "game/Models/Grid.h"

namespace Vexo {

std::vector<Engine::SceneObject*> MapLevelViewsChunk::LiveChildren() const {
    std::vector<Engine::SceneObject*> live;
    // Destroyed children can still be in the child list; counting them would shift every later
    // marker to the wrong level.
    for (const auto& child : Owner().Children())
        if (!child->IsDestroyed()) live.push_back(child.get());
    return live;
}

int MapLevelViewsChunk::WorldPosition() const {
    return Owner().SiblingIndex();
}

Task<void> MapLevelViewsChunk::ClearLevels() {
    const Engine::Ref<MapLevelViewsChunk> self(this);
    auto spawner = Services::GetService<ISpawner>();
    std::vector<Task<void>> returns;
    for (const auto& view : levelViews_) returns.push_back(spawner->ReturnAsync(view));
    // The list is emptied before the first await, so while the returns are pending LevelViews no
    // longer shows markers that were handed back.
    levelViews_.clear();
    for (auto& task : returns) co_await task;
    // The chunk may have been destroyed during the awaits, and chestView_ belongs to it.
    if (!self) co_return;
    if (auto chest = chestView_) {
        // Reset comes before the await for the same reason as the list above; the local copy keeps
        // the chest reachable for the return.
        chestView_.Reset();
        auto back = spawner->ReturnAsync(chest);
        co_await back;
    }
}

Task<void> MapLevelViewsChunk::PositionLevels(std::vector<std::shared_ptr<Level>> levels,
                                              std::shared_ptr<WorldViewArchetypeData> archetypeData,
                                              std::shared_ptr<MapViewPixelConfig> mapTranslationData) {
    const Engine::Ref<MapLevelViewsChunk> self(this);
    levelViews_.clear();
    // Read once, before any suspension, so every marker of this run is placed for the same world
    // position.
    const int s = WorldPosition();
    auto spawner = Services::GetService<ISpawner>();
    for (std::size_t k = 0; k < levels.size(); ++k) {
        if (!self) co_return;
        if (IsDebugging) {
            Debug::Log(fmt::format("[{}] Level[{}/{}]: {}", Name, k, levels.size(),
                                   levels[k] ? Engine::Json::Serialize(*levels[k], false, false) : "null"));
        }
        const Engine::Vector3 position =
            mapTranslationData->MarkerPosition(s, archetypeData->GetLevelPosition(static_cast<int>(k)));
        // Fetched again on each pass, since a spawn in the pass before may have added a child.
        const auto children = LiveChildren();
        Engine::Ref<MapLevelView> marker;
        if (k < children.size()) marker = children[k]->GetComponent<MapLevelView>();
        // An existing marker is only moved; its label, sprite and badges stay as they were until
        // UpdateLevelViews.
        if (marker) {
            marker->SetPosition(position);
        } else {
            // A null level takes the step 2 template, like missions and all other types.
            const bool step1 = levels[k] && levels[k]->Type == Level::Step1;
            auto spawn = spawner->SpawnAsync<MapLevelView>(step1 ? "MapLevelViewStep1" : "MapLevelViewStep2",
                                                           position, {}, &GetTransform());
            marker = co_await spawn;
            if (!marker) throw std::runtime_error(fmt::format("[{}] the level marker did not spawn", Name));
        }
        if (self) levelViews_.push_back(marker);
    }
}

void MapLevelViewsChunk::UpdateLevelViews(const std::vector<std::shared_ptr<Level>>& levels,
                                          const LevelStatusOf& getLevelStatus,
                                          const LevelSpriteOf& getMainSprite) {
    const auto children = LiveChildren();
    for (std::size_t k = 0; k < levels.size(); ++k) {
        // Looks the marker up by child index rather than in levelViews_. With 5 levels and 4 live
        // children, k = 4 finds null and throws, after the first four were already updated.
        MapLevelView* marker = k < children.size() ? children[k]->GetComponent<MapLevelView>() : nullptr;
        if (marker == nullptr)
            throw std::logic_error("Make sure that levels are positioned before updating their views!");
        const auto& level = levels[k];
        // A null level is passed on with an empty id and type, so both callbacks must accept
        // those.
        const std::string id = level ? level->Id : std::string();
        const GameLevelStatus status = getLevelStatus(id);
        marker->Owner().SetName(id);
        marker->Initialize(level, getMainSprite(id, level ? level->Type : std::string(), status), status);
    }
}

Task<void> MapLevelViewsChunk::PositionChest(std::shared_ptr<WorldViewArchetypeData> archetypeData,
                                             std::shared_ptr<MapViewPixelConfig> mapTranslationData) {
    const Engine::Vector3 position =
        mapTranslationData->MarkerPosition(WorldPosition(), archetypeData->GetChestPosition());
    const auto children = LiveChildren();
    if (!children.empty()) {
        // Only the last live child is checked for a chest, so an existing one is reused just when
        // it stands after the level markers.
        if (auto* chest = children.back()->GetComponent<MapChestView>()) {
            chestView_ = chest;
            chest->SetPosition(position);
            co_return;
        }
    }
    const Engine::Ref<MapLevelViewsChunk> self(this);
    auto spawn =
        Services::GetService<ISpawner>()->SpawnAsync<MapChestView>({}, position, {}, &GetTransform());
    auto chest = co_await spawn;
    if (self) chestView_ = chest;
}

void MapLevelViewsChunk::UpdateChestView(const World& world, const ChestStatusOf& getChestStatus,
                                         const ChestSpriteOf& getSprite) {
    auto* chest = chestView_.Get();
    if (chest == nullptr)
        throw std::logic_error("Make sure that chest is positioned before updating its view!");
    const GameChestStatus status = getChestStatus(world.Id);
    chest->Owner().SetName("Chest");
    // An empty chest still gets its sprite but ignores taps.
    chest->Initialize(world.Id, getSprite(status), status != GameChestStatus::Empty);
}

}  // namespace Vexo
