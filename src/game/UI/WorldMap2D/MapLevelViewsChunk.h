#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Sprite.h"
#include "engine/templates/TemplateFields.h"
#include "game/Framework/View.h"
#include "game/Models/GameChestStatus.h"
#include "game/Models/GameLevelStatus.h"
#include "game/Models/Level.h"
#include "game/Models/World.h"
#include "game/UI/WorldMap2D/MapChestView.h"
#include "game/UI/WorldMap2D/MapLevelView.h"
#include "game/UI/WorldMap2D/Scriptables/MapViewPixelConfig.h"
#include "game/UI/WorldMap2D/Scriptables/WorldViewArchetypeData.h"

namespace Vexo {

// One world's markers, held as the children of this component's object: its level markers
// in level order, then its chest.
class MapLevelViewsChunk final : public Engine::TemplateComponent<MapLevelViewsChunk, View> {
public:
    static constexpr std::string_view Name = "MapLevelViewsChunk";
    static inline bool IsDebugging = false;

    using LevelStatusOf = std::function<GameLevelStatus(const std::string& levelId)>;
    using LevelSpriteOf = std::function<std::shared_ptr<Engine::Sprite>(
        const std::string& levelId, const std::string& type, GameLevelStatus)>;
    using ChestStatusOf = std::function<GameChestStatus(const std::string& worldId)>;
    using ChestSpriteOf = std::function<std::shared_ptr<Engine::Sprite>(GameChestStatus)>;

    const std::vector<Engine::Ref<MapLevelView>>& LevelViews() const { return levelViews_; }
    MapChestView* ChestView() const { return chestView_.Get(); }

    void ClearLevelViews() { levelViews_.clear(); }
    // Returns every marker and the chest to the spawner.
    Task<void> ClearLevels();
    // Places (spawning where missing) a marker per level at its archetype position.
    Task<void> PositionLevels(std::vector<std::shared_ptr<Level>> levels,
                              std::shared_ptr<WorldViewArchetypeData> archetypeData,
                              std::shared_ptr<MapViewPixelConfig> mapTranslationData);
    // Throws std::logic_error when a level has no positioned marker.
    void UpdateLevelViews(const std::vector<std::shared_ptr<Level>>& levels,
                          const LevelStatusOf& getLevelStatus, const LevelSpriteOf& getMainSprite);
    Task<void> PositionChest(std::shared_ptr<WorldViewArchetypeData> archetypeData,
                             std::shared_ptr<MapViewPixelConfig> mapTranslationData);
    // Throws std::logic_error when the chest is not positioned.
    void UpdateChestView(const World& world, const ChestStatusOf& getChestStatus,
                         const ChestSpriteOf& getSprite);

    // The chunk's place among its siblings: its world's position.
    int WorldPosition() const;

    MapLevelViewsChunk() = default;
    MapLevelViewsChunk(const MapLevelViewsChunk& other) : TemplateComponent(other) {}

private:
    std::vector<Engine::SceneObject*> LiveChildren() const;

    std::vector<Engine::Ref<MapLevelView>> levelViews_;
    Engine::Ref<MapChestView> chestView_;
};

}  // namespace Vexo
