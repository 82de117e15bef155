/*
 * Builds and refreshes the scrolling world map. The first UpdateView spawns a marker chunk and
 * five art pieces for each world; later calls reuse them and raise OnUpdateViewComponents with the
 * new save. Markers are then set world by world, through levelChunks_, whose order matches the
 * universe's worlds. Dispose raises OnMapDispose, whose handlers return the art pieces to the
 * spawner, and empties the chunk list so that the next UpdateView builds again. Most work crosses
 * awaits, so objects are held by Ref and checked again after them. Portrait moves, chest animation
 * and click waits look up markers in the same chunks.
 */
#include "game/UI/WorldMap2D/WorldMapView.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/async/Scheduler.h"
#include "engine/data/Json.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "game/AppConfig/IAppConfigProvider.h"
#include "game/Debug.h"
#include "game/Framework/Configs/IConfigProvider.h"
#include "game/Framework/GameState/IGameStateProvider.h"
#include "game/Framework/GameState/QuestionsTimer.h"
#include "game/Framework/Pooling/ISpawner.h"
#include "game/Framework/Services.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Models/AppConfig.h"
#include "game/Models/Grid.h"
#include "game/Models/LevelSharedData.h"
#include "game/Models/Universe.h"
#include "game/UI/WorldMap2D/DisplayBorder.h"
#include "game/UI/WorldMap2D/DisplayDecorMain.h"
#include "game/UI/WorldMap2D/DisplayRoad.h"
#include "game/UI/WorldMap2D/DisplayWorld.h"
#include "game/UI/WorldMap2D/MapCameraControl.h"

namespace Vexo {

namespace {

constexpr std::string_view LogName = "WorldMapView";

// The five renderers of one world's fragment.
struct Fragment {
    Engine::Ref<DisplayWorld> background;
    Engine::Ref<DisplayBorder> border;
    Engine::Ref<DisplayRoad> road;
    Engine::Ref<DisplayDecorMain> decorMain;
    Engine::Ref<DisplayDecorFillers> decorFillers;

    // InitViewComponents throws unless this holds, so the handlers it registers start out with all
    // five pieces; any of them may still go later.
    bool Complete() const { return background && border && road && decorMain && decorFillers; }
};

// Takes the first control found in the order of scenes and roots. Null is a valid answer: the map
// is then built without forwarding border colours.
MapCameraControl* FindCameraControl() {
    for (Engine::Scene* scene : Engine::SceneManager::Main().LoadedScenes())
        for (const auto& root : scene->Roots())
            if (auto* control = root->GetComponentInChildren<MapCameraControl>(true)) return control;
    return nullptr;
}

Task<void> ForwardBorderColor(Task<std::optional<Engine::Color>> border,
                              Engine::Ref<MapCameraControl> camera) {
    // The camera may go while the border is still loading, so it is looked up only after the
    // await. An empty colour is handed on as it is.
    const auto color = co_await border;
    if (auto* control = camera.Get()) control->SetBackgroundColor(color);
}

// Starts the five updates of a fragment; the border's colour goes to `camera` when one is given.
void LaunchUpdates(const Fragment& fragment, const WorldsViewConfig::WorldInfo& info,
                   const std::shared_ptr<MapViewPixelConfig>& mapData, const std::shared_ptr<GameState>& save,
                   int index, bool showUppermostBorder, MapCameraControl* camera) {
    // The five updates are started without being awaited, so UpdateView can finish while art is
    // still loading. Each piece is looked up first, because a refresh can come after one of them
    // is gone.
    if (auto* background = fragment.background.Get())
        Async::Forget(background->UpdateView(info.sprites, save, index), "DisplayWorld");
    if (auto* border = fragment.border.Get()) {
        auto update =
            border->UpdateView(info.sprites, info.NextWorldSprites, save, index, showUppermostBorder);
        // Only the first build passes a camera. A refresh passes null, so it redraws the border
        // and leaves the camera's colour alone.
        if (camera != nullptr)
            Async::Forget(ForwardBorderColor(std::move(update), camera), "DisplayBorder");
        else
            Async::Forget(std::move(update), "DisplayBorder");
    }
    if (auto* road = fragment.road.Get())
        Async::Forget(road->UpdateView(info.archetypeSprites, save, index), "DisplayRoad");
    if (auto* decor = fragment.decorMain.Get())
        Async::Forget(decor->UpdateView(mapData, info.archetypeData, info.data, info.sprites, save, index),
                      "DisplayDecorMain");
    if (auto* fillers = fragment.decorFillers.Get()) {
        std::string key = info.sprites ? info.sprites->SpriteDecorFillerKey() : std::string();
        Async::Forget(
            fillers->UpdateView(mapData, info.archetypeData, info.data, std::move(key), save, index),
            "DisplayDecorFillers");
    }
}

// Disposes the piece while it is still ours, then hands it to the spawner. The return isn't
// awaited, so this can run from a plain event handler; a piece already gone is skipped.
template <class T>
void DisposeAndReturn(ISpawner& spawner, const Engine::Ref<T>& piece) {
    if (auto* alive = piece.Get()) {
        alive->Dispose();
        Async::Forget(spawner.ReturnAsync(piece), LogName);
    }
}

// Takes the list by value because Dispose empties levelChunks_ right after starting this; a
// reference would see the empty list. Every clear has finished before the first chunk goes back to
// the spawner.
Task<void> ClearAndReturnChunks(std::vector<Engine::Ref<MapLevelViewsChunk>> chunks) {
    std::vector<Task<void>> clears;
    for (const auto& chunk : chunks)
        if (auto* alive = chunk.Get()) clears.push_back(alive->ClearLevels());
    for (auto& clear : clears) co_await clear;
    auto spawner = Services::GetService<ISpawner>();
    // The chunks are checked again here, since one may have gone while the clears were awaited.
    std::vector<Task<void>> returns;
    for (const auto& chunk : chunks)
        if (chunk) returns.push_back(spawner->ReturnAsync(chunk));
    for (auto& back : returns) co_await back;
}

}  // namespace

// Copies the fields set up in the template and leaves out run-time state: a copy must not share
// the original's chunks, event handlers or timer listener, or disposing one would take pieces from
// the other. A new template field needs a line here, or copies lose it.
WorldMapView::WorldMapView(const WorldMapView& other)
    : TemplateComponent(other),
      timerQuestionsObj(other.timerQuestionsObj),
      timerQuestions(other.timerQuestions),
      questions(other.questions),
      shop(other.shop),
      shopCanvasGroup(other.shopCanvasGroup),
      achievements(other.achievements),
      focusCamera(other.focusCamera),
      backgroundSpawn(other.backgroundSpawn),
      bordersSpawn(other.bordersSpawn),
      roadsSpawn(other.roadsSpawn),
      mainDecorSpawn(other.mainDecorSpawn),
      fillerDecorSpawn(other.fillerDecorSpawn),
      levelSpawn(other.levelSpawn),
      mapData(other.mapData),
      sprites(other.sprites),
      showUppermostBorder(other.showUppermostBorder) {}

void WorldMapView::Init() {
    View::Init();
    // Drops handlers left from an earlier use before new ones can be added; otherwise they would
    // act on pieces of the previous map.
    OnMapDispose.Clear();
    OnUpdateViewComponents.Clear();
    SubscribeQuestionTimer();
}

void WorldMapView::Dispose() {
    // The order matters: the chunk list is copied into the task before it is cleared, and
    // OnMapDispose is raised before its handlers are dropped, since those handlers are what
    // returns the art pieces.
    Async::Forget(ClearAndReturnChunks(levelChunks_), LogName);
    levelChunks_.clear();
    OnMapDispose.Raise();
    OnMapDispose.Clear();
    OnUpdateViewComponents.Clear();
    UnsubscribeQuestionTimer();
    View::Dispose();
}

// For 125.7 seconds, minutes = floor(2.095) = 2 and rest = floor(5.7) = 5, which gives "02:05".
// There is no hours part: 3725 seconds gives "62:05".
std::string WorldMapView::CountdownText(float seconds) {
    const int minutes = static_cast<int>(std::floor(seconds / 60.0f));
    const int rest = static_cast<int>(std::floor(std::fmod(seconds, 60.0f)));
    return fmt::format("{}{}:{}{}", minutes < 10 ? "0" : "", minutes, rest < 10 ? "0" : "", rest);
}

void WorldMapView::SubscribeQuestionTimer() {
    std::shared_ptr<QuestionsTimer> timer;
    // A timer that can't be fetched is logged and the map goes on without a countdown.
    try {
        timer = SharedData::Get<QuestionsTimer>();
    } catch (const std::exception& error) {
        Debug::LogException(error);
    }
    if (!timer) return;
    Async::Forget(timer->InitAsync(), LogName);
    // Removes an earlier listener first, so that calling this twice doesn't leave two of them
    // running.
    UnsubscribeQuestionTimer();
    const Engine::Ref<WorldMapView> self(this);
    // The listener holds the view by Ref, so it does nothing once the view is gone, but it shares
    // ownership of the timer and keeps it alive until removed.
    questionTimerListener_ = Engine::FrameLoop::Main().Add(Engine::FrameLoop::SceneOrder + 5, [self, timer] {
        auto* view = self.Get();
        if (view == nullptr) return;
        const float left = timer->UpdateState();
        // The countdown object is shown only while time is left; at zero it is hidden and its text
        // stays as it was.
        if (auto* object = view->timerQuestionsObj.Get()) object->SetActive(left > 0.0f);
        if (left > 0.0f)
            if (auto* label = view->timerQuestions.Get()) label->SetText(CountdownText(left));
    });
}

void WorldMapView::UnsubscribeQuestionTimer() {
    // Zero stands for no listener, so a second call does nothing.
    if (questionTimerListener_ == 0) return;
    Engine::FrameLoop::Main().Remove(questionTimerListener_);
    questionTimerListener_ = 0;
}

Task<void> WorldMapView::UpdateView(std::shared_ptr<GameState> save) {
    const Engine::Ref<WorldMapView> self(this);
    if (!save) throw std::invalid_argument("[WorldMapView] UpdateView without a save");
    auto configLoad = Services::GetService<IConfigProvider>()->LoadConfigAsync<WorldsViewConfig>();
    const auto config = co_await configLoad;
    if (!config) throw std::runtime_error("[WorldMapView] no WorldsViewConfig");
    if (!self) co_return;
    const auto level = SharedData::Get<LevelSharedData>();
    std::vector<std::shared_ptr<World>> worlds;
    if (level && level->CurrentUniverse) worlds = level->CurrentUniverse->Worlds();
    // An empty chunk list marks a map not built yet. Otherwise the pieces are kept and their
    // handlers start updates with the new save. A universe without worlds leaves the list empty,
    // so the next call takes the build path again.
    if (levelChunks_.empty()) {
        auto init = InitViewComponents(worlds, config, save);
        co_await init;
    } else {
        OnUpdateViewComponents.Raise(save);
    }
    for (std::size_t i = 0; i < worlds.size(); ++i) {
        if (!self) co_return;
        const auto& world = worlds[i];
        const GameWorldStatus status = save->GetGameWorldStatus(world->Id);
        // Hidden and ShownEmpty worlds get no marker update, although their fragment art has
        // already been started above.
        const bool shown = status != GameWorldStatus::Hidden && status != GameWorldStatus::ShownEmpty;
        if (IsDebugging) {
            Debug::Log(fmt::format("[{}] [{}] Show world {} status={} show={}", Name, i, world->Id,
                                   static_cast<int>(status), shown ? "True" : "False"));
        }
        // Chunks are made only by the first build. If the universe has grown since, worlds past
        // the end of the list have no chunk and are skipped.
        if (!shown || i >= levelChunks_.size()) continue;
        // Copied rather than referenced, because Dispose can clear the list during the awaits
        // below.
        const auto chunk = levelChunks_[i];
        const auto archetypeData = config->GetWorldInfo(*world).archetypeData;
        auto levels = SetLevelViews(chunk, world->Levels, archetypeData, save);
        co_await levels;
        auto chest = SetChestView(chunk, world, archetypeData, save);
        co_await chest;
    }
}

Task<void> WorldMapView::InitViewComponents(std::vector<std::shared_ptr<World>> worlds,
                                            std::shared_ptr<WorldsViewConfig> worldViewConfig,
                                            std::shared_ptr<GameState> save) {
    const Engine::Ref<WorldMapView> self(this);
    auto spawner = Services::GetService<ISpawner>();
    const Engine::Ref<MapCameraControl> camera(FindCameraControl());
    // Checked before anything is spawned, so a badly set up view fails without leaving pieces
    // behind.
    if (!backgroundSpawn || !bordersSpawn || !roadsSpawn || !mainDecorSpawn || !fillerDecorSpawn ||
        !levelSpawn)
        throw std::logic_error("[WorldMapView] its scene nodes are not set");
    const int count = static_cast<int>(worlds.size());
    for (int i = 0; i < count; ++i) {
        if (!self) co_return;
        const auto info = worldViewConfig->GetWorldInfo(*worlds[static_cast<std::size_t>(i)]);
        // NextWorldSprites isn't required, as the last world has no neighbour. The other four are,
        // since the fragment's updates are given them.
        if (!info.archetypeData || !info.archetypeSprites || !info.data || !info.sprites) {
            throw std::runtime_error(
                fmt::format("[{}] the world {} has neither map art of its own nor downloaded art", Name,
                            worlds[static_cast<std::size_t>(i)]->Id));
        }
        Engine::Transform* backgrounds = &backgroundSpawn->GetTransform();
        Engine::Transform* borders = &bordersSpawn->GetTransform();
        Engine::Transform* roads = &roadsSpawn->GetTransform();
        Engine::Transform* decors = &mainDecorSpawn->GetTransform();
        Engine::Transform* fillers = &fillerDecorSpawn->GetTransform();
        Fragment fragment;
        // The immediate spawn of the chunk decides for the whole fragment. If it succeeds, the
        // five pieces are spawned at once as well; if not, all six are awaited in turn. An
        // immediate piece that fails isn't tried again but ends in the error below.
        Engine::Ref<MapLevelViewsChunk> chunk = spawner->Spawn<MapLevelViewsChunk>();
        if (chunk) {
            fragment.background = spawner->Spawn<DisplayWorld>({}, {}, {}, backgrounds, i);
            fragment.border = spawner->Spawn<DisplayBorder>({}, {}, {}, borders, i);
            fragment.road = spawner->Spawn<DisplayRoad>({}, {}, {}, roads, i);
            fragment.decorMain = spawner->Spawn<DisplayDecorMain>({}, {}, {}, decors, i);
            fragment.decorFillers = spawner->Spawn<DisplayDecorFillers>({}, {}, {}, fillers, i);
        } else {
            auto spawnChunk = spawner->SpawnAsync<MapLevelViewsChunk>();
            chunk = co_await spawnChunk;
            auto spawnBackground = spawner->SpawnAsync<DisplayWorld>({}, {}, {}, backgrounds, i);
            fragment.background = co_await spawnBackground;
            auto spawnBorder = spawner->SpawnAsync<DisplayBorder>({}, {}, {}, borders, i);
            fragment.border = co_await spawnBorder;
            auto spawnRoad = spawner->SpawnAsync<DisplayRoad>({}, {}, {}, roads, i);
            fragment.road = co_await spawnRoad;
            auto spawnDecor = spawner->SpawnAsync<DisplayDecorMain>({}, {}, {}, decors, i);
            fragment.decorMain = co_await spawnDecor;
            auto spawnFillers = spawner->SpawnAsync<DisplayDecorFillers>({}, {}, {}, fillers, i);
            fragment.decorFillers = co_await spawnFillers;
            if (!self) co_return;
        }
        if (!chunk || !fragment.Complete())
            throw std::runtime_error("[WorldMapView] a map piece did not spawn");
        chunk->Owner().SetParent(levelSpawn.Get(), false);
        // Named after its world, as its markers after their levels: a script finds them by path.
        chunk->Owner().SetName(worlds[static_cast<std::size_t>(i)]->Id);
        // Added in world order, one for each world: UpdateView pairs levelChunks_[i] with
        // worlds[i].
        levelChunks_.push_back(chunk);
        if (IsDebugging) Debug::Log("worldInfo=" + Engine::Json::Serialize(info, false, false));
        LaunchUpdates(fragment, info, mapData, save, i, showUppermostBorder, camera.Get());
        // The handler owns copies of the Refs and shares the spawner, so it needs nothing from
        // this view when Dispose raises the event.
        OnMapDispose.Subscribe([fragment, spawner] {
            DisposeAndReturn(*spawner, fragment.background);
            DisposeAndReturn(*spawner, fragment.border);
            DisposeAndReturn(*spawner, fragment.road);
            DisposeAndReturn(*spawner, fragment.decorMain);
            DisposeAndReturn(*spawner, fragment.decorFillers);
        });
        const auto pixels = mapData;
        const bool upper = showUppermostBorder;
        // The art record is captured as it was at the first build. A refresh therefore changes
        // only the save; new downloaded art shows after the map has been disposed and built again.
        OnUpdateViewComponents.Subscribe([fragment, info, pixels, i, upper](std::shared_ptr<GameState> next) {
            LaunchUpdates(fragment, info, pixels, next, i, upper, nullptr);
        });
    }
    // Two worlds are needed because the extra road borrows the sprites of the last but one. With
    // three worlds it is spawned at index 3 and uses the roads of worlds[1].
    if (count >= 2) {
        // Above the last world the road runs on, always empty.
        Engine::Ref<DisplayRoad> closing =
            spawner->Spawn<DisplayRoad>({}, {}, {}, &roadsSpawn->GetTransform(), count);
        if (!closing) {
            auto spawnClosing =
                spawner->SpawnAsync<DisplayRoad>({}, {}, {}, &roadsSpawn->GetTransform(), count);
            closing = co_await spawnClosing;
        }
        if (!self) co_return;
        // Unlike a fragment piece, a closing road that doesn't spawn is no error; the map is just
        // left without it.
        if (closing) {
            const auto roadSprites =
                worldViewConfig->GetWorldInfo(*worlds[static_cast<std::size_t>(count - 2)]).archetypeSprites;
            Async::Forget(closing->UpdateView(roadSprites, nullptr, 0), "DisplayRoad");
            OnMapDispose.Subscribe([closing, spawner] { DisposeAndReturn(*spawner, closing); });
            OnUpdateViewComponents.Subscribe([closing, roadSprites](const std::shared_ptr<GameState>&) {
                if (auto* road = closing.Get())
                    Async::Forget(road->UpdateView(roadSprites, nullptr, 0), "DisplayRoad");
            });
        }
    }
    // Laid out once, after the loop, when all children are in place. The decoration nodes get no
    // such call: their pieces receive mapData and the archetype's points in their own updates.
    backgroundSpawn->UpdateLayout();
    bordersSpawn->UpdateLayout();
    roadsSpawn->UpdateLayout();
}

Task<void> WorldMapView::SetLevelViews(Engine::Ref<MapLevelViewsChunk> chunk,
                                       std::vector<std::shared_ptr<Level>> levels,
                                       std::shared_ptr<WorldViewArchetypeData> archetypeData,
                                       std::shared_ptr<GameState> save) {
    // Returns before clearing, so a world without a layout keeps whatever markers the chunk has.
    if (!chunk || !archetypeData) co_return;
    // The steps build on each other: old markers are cleared, new ones positioned, then given
    // status and sprite. The chunk is checked after each await, since the map may be disposed in
    // between.
    auto clear = chunk->ClearLevels();
    co_await clear;
    if (!chunk) co_return;
    auto position = chunk->PositionLevels(levels, archetypeData, mapData);
    co_await position;
    if (!chunk) co_return;
    const MapLevelViewsChunk::LevelStatusOf statusOf = [save](const std::string& id) {
        return save->GetLevelStatus(id);
    };
    // A local copy lets the callback share the sprite set without capturing the view.
    const auto markerSprites = sprites;
    const MapLevelViewsChunk::LevelSpriteOf spriteOf =
        [markerSprites](const std::string&, const std::string& type,
                        GameLevelStatus status) -> std::shared_ptr<Engine::Sprite> {
        // The type picks the set and the status the sprite: "Step1" with Locked gives
        // step1.locked, while an unknown type with Locked gives missions.locked. Without a sprite
        // set the callback returns null.
        return markerSprites ? markerSprites->ForLevelType(type).ForStatus(status) : nullptr;
    };
    chunk->UpdateLevelViews(levels, statusOf, spriteOf);
    if (IsDebugging) {
        std::string lines;
        for (const auto& level : levels) {
            if (!level) continue;
            lines += (lines.empty() ? "" : "\n") +
                     fmt::format("[{}]:\t{}", level->Id, static_cast<int>(save->GetLevelStatus(level->Id)));
        }
        Debug::Log("[" + std::string(Name) + "] level statuses:\n" + lines);
    }
}

Task<void> WorldMapView::SetChestView(Engine::Ref<MapLevelViewsChunk> chunk, std::shared_ptr<World> world,
                                      std::shared_ptr<WorldViewArchetypeData> archetypeData,
                                      std::shared_ptr<GameState> save) {
    if (!chunk || !world || !archetypeData) co_return;
    // Unlike the levels, the chest isn't cleared first; it is positioned again and updated.
    // UpdateChest relies on this to refresh one chest without touching the level markers.
    auto position = chunk->PositionChest(archetypeData, mapData);
    co_await position;
    if (!chunk) co_return;
    const MapLevelViewsChunk::ChestStatusOf statusOf = [save](const std::string& id) {
        return save->GetChestStatus(id);
    };
    const auto markerSprites = sprites;
    const MapLevelViewsChunk::ChestSpriteOf spriteOf = [markerSprites](GameChestStatus status) {
        return markerSprites ? markerSprites->Chest().ForStatus(status) : nullptr;
    };
    chunk->UpdateChestView(*world, statusOf, spriteOf);
    if (IsDebugging) {
        Debug::Log(fmt::format("[{}] chests status {}[{}]: {}", Name, world->Id, chunk->WorldPosition(),
                               static_cast<int>(save->GetChestStatus(world->Id))));
    }
}

// The pointers lead into the live markers and own nothing. A refresh clears and rebuilds markers,
// so callers should use the list at once and ask again after UpdateView.
std::vector<MapClickableView::MapClickableEvent*> WorldMapView::GetOnLevelClickEvents() const {
    std::vector<MapClickableView::MapClickableEvent*> events;
    for (const auto& chunk : levelChunks_)
        if (auto* alive = chunk.Get())
            for (const auto& marker : alive->LevelViews())
                if (auto* view = marker.Get()) events.push_back(&view->OnClick());
    return events;
}

// At most one event per chunk; a chunk that has no chest view adds none, so the result can be
// shorter than the list of worlds.
std::vector<MapClickableView::MapClickableEvent*> WorldMapView::GetOnChestClickEvents() const {
    std::vector<MapClickableView::MapClickableEvent*> events;
    for (const auto& chunk : levelChunks_)
        if (auto* alive = chunk.Get())
            if (auto* chest = alive->ChestView()) events.push_back(&chest->OnClick());
    return events;
}

MapLevelView* WorldMapView::FindMarker(const std::shared_ptr<Level>& level) const {
    if (!level) return nullptr;
    for (const auto& chunk : levelChunks_) {
        auto* alive = chunk.Get();
        if (alive == nullptr || alive->LevelViews().empty()) continue;
        for (const auto& marker : alive->LevelViews())
            if (auto* view = marker.Get(); view != nullptr && view->GetLevel().get() == level.get())
                return view;
    }
    return nullptr;
}

// A chest answers to its world's id. The chunk returned is sure to have a chest view at that
// moment, which AnimateChest uses without another check.
MapLevelViewsChunk* WorldMapView::ChunkWithChest(const std::string& worldId) const {
    for (const auto& chunk : levelChunks_)
        if (auto* alive = chunk.Get())
            if (auto* chest = alive->ChestView(); chest != nullptr && chest->Id() == worldId) return alive;
    return nullptr;
}

// Adds the caller's offset to the marker's position; PlaceNearLevel then applies the portrait's
// own side offset. On false the portrait hasn't been moved.
bool WorldMapView::PlacePortrait(PortraitView& portraitView, const std::shared_ptr<Level>& nearLevel,
                                 Engine::Vector3 overlapsOffset) {
    auto* marker = FindMarker(nearLevel);
    if (marker == nullptr) return false;
    portraitView.PlaceNearLevel(marker->GetTransform().Position() + overlapsOffset);
    return true;
}

Task<void> WorldMapView::MovePortrait(Engine::Ref<PortraitView> portraitView,
                                      std::shared_ptr<Level> fromLevel, std::shared_ptr<Level> toLevel,
                                      float time, Engine::Vector3 overlapsOffset,
                                      std::function<void()> onEveryFrameCallback, CancellationToken token) {
    auto* from = FindMarker(fromLevel);
    auto* to = FindMarker(toLevel);
    if (from == nullptr || to == nullptr || !portraitView) co_return;
    // Both ends are read once, before the move, so markers rebuilt on the way don't bend the path.
    const Engine::Vector3 a = from->GetTransform().Position();
    const Engine::Vector3 b = to->GetTransform().Position();
    // Shared between getter and setter, which are handed to the tween and must agree on the
    // current value.
    auto progress = std::make_shared<float>(0.0f);
    const std::function<float()> getter = [progress] { return *progress; };
    const std::function<void(const float&)> setter = [progress, portraitView, a, b, overlapsOffset,
                                                      onEveryFrameCallback](const float& value) {
        *progress = value;
        // Keeps the portrait between the two markers even if the tween's value leaves 0 to 1. From
        // x = 1 to x = 3, a value of 0.25 gives 1.5, and 1.2 gives 3, before the offsets.
        const float p = std::clamp(value, 0.0f, 1.0f);
        if (auto* portrait = portraitView.Get()) portrait->PlaceNearLevel(a + (b - a) * p + overlapsOffset);
        // Called on each step, even when the portrait has gone.
        if (onEveryFrameCallback) onEveryFrameCallback();
    };
    const Engine::Tween tween = Engine::Tweens::To<float>(getter, setter, 1.0f, time);
    auto done = tween.AwaitCompletion(token);
    co_await done;
}

// Returns at once when no chest has this id or the chest has no animation, so callers can await it
// without checking.
Task<void> WorldMapView::AnimateChest(std::string worldId, CancellationToken token) {
    auto* chunk = ChunkWithChest(worldId);
    if (chunk == nullptr) co_return;
    auto* animation = chunk->ChestView()->Animation();
    if (animation == nullptr) co_return;
    const Engine::Tween tween = animation->PlayAsTween();
    auto done = tween.AwaitCompletion(token);
    co_await done;
}

Task<void> WorldMapView::UpdateChest(std::string worldId) {
    // Held by Ref across the two loads below; if the chunk goes in the meantime, SetChestView
    // returns without doing anything.
    const Engine::Ref<MapLevelViewsChunk> chunk(ChunkWithChest(worldId));
    if (!chunk) co_return;
    const auto appConfig = Services::GetService<IAppConfigProvider>()->GetAppConfig();
    const auto world = appConfig ? appConfig->GetWorld(worldId) : nullptr;
    if (!world) co_return;
    auto configLoad = Services::GetService<IConfigProvider>()->LoadConfigAsync<WorldsViewConfig>();
    const auto config = co_await configLoad;
    if (!config) co_return;
    const auto archetypeData = config->GetWorldInfo(*world).archetypeData;
    // The save is loaded here rather than taken from the last UpdateView, so the chest shows the
    // state at this moment.
    auto stateLoad = Services::GetService<IGameStateProvider>()->LoadStateAsync();
    const auto save = co_await stateLoad;
    auto chest = SetChestView(chunk, world, archetypeData, save);
    co_await chest;
}

Task<std::string> WorldMapView::WaitForClick(std::vector<MapClickableView::MapClickableEvent*> events,
                                             CancellationToken token) {
    // Shared with the handlers because they aren't unsubscribed here: a click after this task has
    // ended must still find the variable alive.
    auto picked = std::make_shared<std::optional<std::string>>();
    std::vector<std::pair<MapClickableView::MapClickableEvent*, std::uint64_t>> subscriptions;
    for (auto* event : events) {
        const MapClickableView::MapClickableEvent::Handler handler = [picked](std::string id) {
            // The first click wins; later ones are ignored, even if they arrive before the wait
            // has noticed the first.
            if (!picked->has_value()) *picked = std::move(id);
        };
        subscriptions.emplace_back(event, event->Subscribe(handler));
    }
    // With no events to listen to, this never becomes true, and only the token can end the wait.
    const std::function<bool()> clicked = [picked] { return picked->has_value(); };
    std::exception_ptr failure;
    try {
        auto wait = Async::WaitUntil(clicked, token);
        co_await wait;
    } catch (...) {
        failure = std::current_exception();
    }
    // The markers may have gone with a refresh; only live events are left.
    (void)subscriptions;
    if (failure) std::rethrow_exception(failure);
    co_return picked->value_or(std::string());
}

Task<std::string> WorldMapView::PickLevelAsync(CancellationToken token) {
    // The events are collected when the call is made, so markers created later aren't listened to.
    return WaitForClick(GetOnLevelClickEvents(), std::move(token));
}

Task<std::string> WorldMapView::PickChestAsync(CancellationToken token) {
    const Engine::Ref<WorldMapView> self(this);
    auto wait = WaitForClick(GetOnChestClickEvents(), token);
    const std::string id = co_await wait;
    // The view may have gone during the wait; the chest animation is then skipped, but the id is
    // still returned. Otherwise the caller gets the id only after the animation has ended.
    if (self) {
        auto bump = AnimateChest(id, token);
        co_await bump;
    }
    co_return id;
}

}  // namespace Vexo
