#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/FrameLoop.h"
#include "engine/scene/Math.h"
#include "engine/templates/TemplateAssets.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/Framework/View.h"
#include "game/Models/GameState.h"
#include "game/Models/Level.h"
#include "game/Models/World.h"
#include "game/UI/WorldMap2D/LayoutHelperBase.h"
#include "game/UI/WorldMap2D/MapClickableView.h"
#include "game/UI/WorldMap2D/MapLevelViewsChunk.h"
#include "game/UI/WorldMap2D/PortraitView.h"
#include "game/UI/WorldMap2D/Scriptables/MapViewPixelConfig.h"
#include "game/UI/WorldMap2D/Scriptables/MapViewSprites.h"
#include "game/UI/WorldMap2D/Scriptables/WorldsViewConfig.h"

namespace Vexo {

// The world map of the current universe: one fragment per world (background, border, road,
// decorations) stacked from the first world at the bottom, a marker per level and a chest per
// shown world, the player's portrait, the free-question countdown and the screen's buttons.
// Every refresh follows the save; the markers' clicks are handed to whoever drives the view.
class WorldMapView final : public Engine::TemplateComponent<WorldMapView, View> {
public:
    static constexpr std::string_view Name = "WorldMapView";
    static inline bool IsDebugging = false;

    static auto TemplateFields() {
        return VEXO_TEMPLATE_FIELDS(WorldMapView, timerQuestionsObj, timerQuestions, questions, shop,
                                    shopCanvasGroup, achievements, focusCamera, backgroundSpawn, bordersSpawn,
                                    roadsSpawn, mainDecorSpawn, fillerDecorSpawn, levelSpawn, mapData,
                                    sprites, showUppermostBorder);
    }

    Engine::Ref<Engine::SceneObject> timerQuestionsObj;
    Engine::Ref<Engine::Text> timerQuestions;
    Engine::Ref<Engine::Button> questions;
    Engine::Ref<Engine::Button> shop;
    Engine::Ref<Engine::CanvasGroup> shopCanvasGroup;
    Engine::Ref<Engine::Button> achievements;
    Engine::Ref<Engine::Button> focusCamera;
    Engine::Ref<LayoutWorlds> backgroundSpawn;
    Engine::Ref<LayoutBorders> bordersSpawn;
    Engine::Ref<LayoutRoads> roadsSpawn;
    Engine::Ref<Engine::SceneObject> mainDecorSpawn;
    Engine::Ref<Engine::SceneObject> fillerDecorSpawn;
    Engine::Ref<Engine::SceneObject> levelSpawn;
    std::shared_ptr<MapViewPixelConfig> mapData;
    std::shared_ptr<MapViewSprites> sprites;
    bool showUppermostBorder = false;

    Engine::Button* Questions() const { return questions.Get(); }
    Engine::Button* Shop() const { return shop.Get(); }
    Engine::CanvasGroup* ShopCanvasGroup() const { return shopCanvasGroup.Get(); }
    Engine::Button* Achievements() const { return achievements.Get(); }
    Engine::Button* FocusCamera() const { return focusCamera.Get(); }

    Engine::Event<> OnMapDispose;
    Engine::Event<std::shared_ptr<GameState>> OnUpdateViewComponents;

    void Init() override;
    void Dispose() override;

    // Builds the map on the first call; refreshes it on every later one.
    Task<void> UpdateView(std::shared_ptr<GameState> save);

    // The click events of the markers that exist now: levels in world then level order, and
    // chests in world order.
    std::vector<MapClickableView::MapClickableEvent*> GetOnLevelClickEvents() const;
    std::vector<MapClickableView::MapClickableEvent*> GetOnChestClickEvents() const;

    Task<void> AnimateChest(std::string worldId, CancellationToken token = {});
    Task<void> UpdateChest(std::string worldId);

    // Puts the portrait beside the marker of that very level; false when it has none.
    bool PlacePortrait(PortraitView& portraitView, const std::shared_ptr<Level>& nearLevel,
                       Engine::Vector3 overlapsOffset);
    // Walks the portrait from one marker to the other over `time` seconds; ends at once when
    // either level has no marker.
    Task<void> MovePortrait(Engine::Ref<PortraitView> portraitView, std::shared_ptr<Level> fromLevel,
                            std::shared_ptr<Level> toLevel, float time, Engine::Vector3 overlapsOffset,
                            std::function<void()> onEveryFrameCallback, CancellationToken token);

    // The first level marker clicked; its id.
    Task<std::string> PickLevelAsync(CancellationToken token);
    // The first chest clicked, after its bump; its world id.
    Task<std::string> PickChestAsync(CancellationToken token);

    // The countdown's text for `seconds` left: minutes and seconds, two digits each.
    static std::string CountdownText(float seconds);

    const std::vector<Engine::Ref<MapLevelViewsChunk>>& LevelChunks() const { return levelChunks_; }

    WorldMapView() = default;
    WorldMapView(const WorldMapView& other);

private:
    Task<void> InitViewComponents(std::vector<std::shared_ptr<World>> worlds,
                                  std::shared_ptr<WorldsViewConfig> worldViewConfig,
                                  std::shared_ptr<GameState> save);
    Task<void> SetLevelViews(Engine::Ref<MapLevelViewsChunk> chunk,
                             std::vector<std::shared_ptr<Level>> levels,
                             std::shared_ptr<WorldViewArchetypeData> archetypeData,
                             std::shared_ptr<GameState> save);
    Task<void> SetChestView(Engine::Ref<MapLevelViewsChunk> chunk, std::shared_ptr<World> world,
                            std::shared_ptr<WorldViewArchetypeData> archetypeData,
                            std::shared_ptr<GameState> save);
    void SubscribeQuestionTimer();
    void UnsubscribeQuestionTimer();
    MapLevelView* FindMarker(const std::shared_ptr<Level>& level) const;
    MapLevelViewsChunk* ChunkWithChest(const std::string& worldId) const;
    static Task<std::string> WaitForClick(std::vector<MapClickableView::MapClickableEvent*> events,
                                          CancellationToken token);

    std::vector<Engine::Ref<MapLevelViewsChunk>> levelChunks_;
    Engine::FrameLoop::HookId questionTimerListener_ = 0;
};

}  // namespace Vexo
