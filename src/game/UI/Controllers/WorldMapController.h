#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "game/Framework/Controller/Controller.h"
#include "game/Framework/Disposables/DisposableAction.h"

namespace Vexo {

class AppConfig;
class GameState;
class IGameStateProvider;
class LoadingOverlay;
class MapCameraControl;
class Universe;
class WorldMapView;
class UserPortraitView;
struct Level;
struct LevelSharedData;
struct WorldCameraSharedData;

// The routed screen of the world map: the map of the current universe with the player's
// portrait under the map camera, kept in step with the saved progress. Coming back from a
// level other than the portrait's, the portrait walks there and that level's start popup
// opens; each entry offers at most one delayed popup; taps on the buttons, markers and
// chests open their popups. The router makes a new one for every entry.
class WorldMapController final : public Controller<WorldMapController> {
public:
    static constexpr std::string_view TypeName = "WorldMapController";

    WorldMapController();
    ~WorldMapController() override;

    Task<void> RunAsync(CancellationToken token) override;

    // One refresh of the map from the save; only the run's first one offers a delayed popup.
    Task<void> UpdateView(CancellationToken token, bool showPopups);
    Task<void> SpawnLoading();
    // Disposes the loading overlay if it is still up; safe to call again.
    void DisposeLoading();
    // The level where the portrait stands.
    Task<std::shared_ptr<Level>> GetFurtherstLevel();
    Task<void> PlaceUserPortrait();
    Task<void> UpdateCamera(CancellationToken token);
    // Wires the buttons, markers and chests again, each listener once.
    void SubscribeEvents(CancellationToken token);
    Task<void> HandleDelayedPopupsAsync(std::shared_ptr<Level> justFinishedLevel,
                                        std::function<void()> hideLoading, CancellationToken token);
    DisposableAction HandleOnProgressSynchronized(CancellationToken token);
    DisposableAction HandleOnPromosLoaded();

    // The token popups of the map are started with: a confirmed home or back closes them.
    static CancellationToken PopupCancellationToken();

    WorldMapView* View() const;
    MapCameraControl* Camera() const;
    UserPortraitView* Portrait() const;
    bool IsLoadingShown() const;

private:
    Task<void> OnLevelClicked(std::string levelId, CancellationToken token);
    Task<void> OnChestClicked(std::string worldId);
    Task<void> InMutedCamera(std::function<Task<void>()> open);
    // Runs a tap handler unobserved, counted so the run outlives it.
    void RunHandler(Task<void> handler);
    Engine::Vector3 PortraitPosition() const;
    std::shared_ptr<Universe> ChooseUniverse(GameState& state) const;

    std::shared_ptr<IGameStateProvider> stateProvider_;
    std::shared_ptr<WorldCameraSharedData> camData_;
    std::shared_ptr<AppConfig> appConfig_;
    std::shared_ptr<LevelSharedData> levelData_;
    Engine::Ref<MapCameraControl> cameraControl_;
    Engine::Ref<UserPortraitView> userPortraitView_;
    Engine::Ref<LoadingOverlay> loadingOverlay_;
    Engine::Ref<WorldMapView> view_;
    int runningHandlers_ = 0;
    // A chest is being shown and granted: taps on the map wait for its end.
    bool chestHandlerRunning_ = false;
};

}  // namespace Vexo
