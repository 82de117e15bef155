#include "game/UI/Controllers/WorldMapController.h"

#include <fmt/format.h>

#include <vector>

#include "engine/async/Scheduler.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/AppConfig/IAppConfigProvider.h"
#include "game/Debug.h"
#include "game/Framework/GameState/IGameStateProvider.h"
#include "game/Framework/Pooling/ISpawner.h"
#include "game/Framework/Services.h"
#include "game/Framework/Shop/ShopPopupController.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Framework/Sound/ISoundSystem.h"
#include "game/Framework/Sound/Sound.h"
#include "game/Loading/PromosCheckController.h"
#include "game/Models/AppConfig.h"
#include "game/Models/Grid.h"
#include "game/Models/LevelSharedData.h"
#include "game/Models/Universe.h"
#include "game/UI/Controllers/AchievementsPopupController.h"
#include "game/UI/Controllers/PromosNotLoadedController.h"
#include "game/UI/Modules/SettingsModule.h"
#include "game/UI/WorldMap2D/MapCameraControl.h"
#include "game/UI/WorldMap2D/PortraitView.h"
#include "game/UI/WorldMap2D/WorldMapView.h"

namespace Vexo {

namespace {

// The level the player stands at: the last one of the universe that is open to play.
std::shared_ptr<Level> PortraitLevel(const Universe& universe, GameState& save) {
    std::shared_ptr<Level> found;
    for (const auto& world : universe.Worlds()) {
        if (!world) continue;
        for (const auto& level : world->Levels)
            if (level && save.GetLevelStatus(level->Id) != GameLevelStatus::Locked) found = level;
    }
    return found;
}

// Every marker's tap, logged; answers nothing to it.
void LogMarkerTaps(WorldMapView& view) {
    for (auto* event : view.GetOnLevelClickEvents())
        event->Subscribe([](const std::string& id) {
            Debug::Log(fmt::format("[{}] level {} tapped", WorldMapController::TypeName, id));
        });
    for (auto* event : view.GetOnChestClickEvents())
        event->Subscribe([](const std::string& id) {
            Debug::Log(fmt::format("[{}] chest {} tapped", WorldMapController::TypeName, id));
        });
}

// One refresh: the map follows the save, the taps are listened to again (the markers are new)
// and the portrait stands at the player's level.
Task<void> Refresh(Engine::Ref<WorldMapView> view, Engine::Ref<UserPortraitView> portrait,
                   std::shared_ptr<Universe> universe, std::shared_ptr<GameState> save, bool focus) {
    if (!view) co_return;
    auto update = view->UpdateView(save);
    co_await update;
    if (!view) co_return;
    LogMarkerTaps(*view);
    auto* standing = portrait.Get();
    const auto level = universe ? PortraitLevel(*universe, *save) : nullptr;
    if (standing == nullptr || !level) co_return;
    // A little above the marker, so that its number stays in sight under the pin.
    if (!view->PlacePortrait(*standing, level, {0.2f, 0.5f, 0.0f})) {
        Debug::Log(fmt::format("[{}] no marker for the portrait's level {}", WorldMapController::TypeName,
                               level->Id));
        co_return;
    }
    if (!focus) co_return;
    if (auto* camera = view->Owner().GetComponentInChildren<MapCameraControl>(true))
        camera->MoveInstantly(standing->GetTransform().Position());
}

// The camera takes no input while a popup of the map's buttons is open.
DisposableAction MuteCamera(const Engine::Ref<WorldMapView>& view) {
    auto* map = view.Get();
    auto* camera = map != nullptr ? map->Owner().GetComponentInChildren<MapCameraControl>(true) : nullptr;
    return camera != nullptr ? camera->MuteScope() : DisposableAction();
}

// The popups of the map's buttons close with the screen: they run on the overlay's token.
CancellationToken PopupToken() {
    return SharedData::Get<SettingsModule>()->GetCancellationToken();
}

Task<void> OpenShop(Engine::Ref<WorldMapView> view, ShopPopupController::Page page) {
    DisposableAction muted = MuteCamera(view);
    try {
        auto shop = ShopPopupController::StartAsync(page, PopupToken());
        co_await shop;
    } catch (...) {
        muted.Dispose();
        throw;
    }
    muted.Dispose();
}

// The shop button sells bonuses once the promotions have been checked, and says they have not
// loaded otherwise.
Task<void> OpenShopOrNotice(Engine::Ref<WorldMapView> view) {
    if (PromosCheckController::LastResult.value_or(false)) {
        auto shop = OpenShop(view, ShopPopupController::Page::Bonuses);
        co_await shop;
        co_return;
    }
    DisposableAction muted = MuteCamera(view);
    try {
        auto notice = PromosNotLoadedController::StartAsync(PopupToken());
        co_await notice;
    } catch (...) {
        muted.Dispose();
        throw;
    }
    muted.Dispose();
}

Task<void> OpenAchievements(Engine::Ref<WorldMapView> view) {
    DisposableAction muted = MuteCamera(view);
    try {
        auto popup = AchievementsPopupController::StartAsync(PopupToken());
        co_await popup;
    } catch (...) {
        muted.Dispose();
        throw;
    }
    muted.Dispose();
}

void ListenToButtons(const Engine::Ref<WorldMapView>& view) {
    auto* map = view.Get();
    if (map == nullptr) return;
    const auto press = [] {
        Sound::PlayClick();
        Sound::Play("woosh");
    };
    if (auto* button = map->Questions())
        button->OnClick.Subscribe([view, press] {
            press();
            Async::Forget(OpenShop(view, ShopPopupController::Page::Questions), WorldMapController::TypeName);
        });
    if (auto* button = map->Shop())
        button->OnClick.Subscribe([view, press] {
            press();
            Async::Forget(OpenShopOrNotice(view), WorldMapController::TypeName);
        });
    if (auto* button = map->Achievements())
        button->OnClick.Subscribe([view, press] {
            press();
            Async::Forget(OpenAchievements(view), WorldMapController::TypeName);
        });
}

// Both popups stay spawned while the map runs, so that they open at once; the achievements
// list comes up silently.
Task<std::vector<DisposableAction>> PrewarmPopups() {
    std::vector<DisposableAction> scopes;
    auto shop = ShopPopupController::GetOrCreate().ViewCache.Prewarm();
    scopes.push_back(co_await shop);
    DisposableAction silent = Services::GetService<ISoundSystem>()->MuteSoundsScope();
    try {
        auto achievements = AchievementsPopupController::GetOrCreate().ViewCache.Prewarm();
        scopes.push_back(co_await achievements);
    } catch (...) {
        silent.Dispose();
        for (auto& scope : scopes) scope.Dispose();
        throw;
    }
    silent.Dispose();
    co_return scopes;
}

}  // namespace

Task<void> WorldMapController::RunAsync(CancellationToken token) {
    Debug::Log("[WorldMapController] Run");
    const auto levelData = SharedData::Get<LevelSharedData>();
    if (!levelData->CurrentUniverse) {
        const auto appConfig = Services::GetService<IAppConfigProvider>()->GetAppConfig();
        const auto universes =
            appConfig ? appConfig->GetUniverses() : std::vector<std::shared_ptr<Universe>>{};
        if (!universes.empty()) levelData->CurrentUniverse = universes.front();
    }
    const auto universe = levelData->CurrentUniverse;
    auto spawner = Services::GetService<ISpawner>();
    auto spawnView = spawner->SpawnAsync<WorldMapView>();
    const Engine::Ref<WorldMapView> view = co_await spawnView;
    if (!view) throw std::runtime_error("[WorldMapController] the map view did not spawn");
    auto spawnPortrait = spawner->SpawnAsync<UserPortraitView>();
    const Engine::Ref<UserPortraitView> portrait = co_await spawnPortrait;
    if (auto* camera = view->Owner().GetComponentInChildren<MapCameraControl>(true))
        camera->InitForWorlds(universe ? static_cast<int>(universe->Worlds().size()) : 0);
    ListenToButtons(view);
    auto prewarm = PrewarmPopups();
    std::vector<DisposableAction> prewarmed = co_await prewarm;

    auto states = Services::GetService<IGameStateProvider>();
    const auto onSave =
        states->OnSave().Subscribe([view, portrait, universe](std::shared_ptr<GameState> save) {
            if (save) Async::Forget(Refresh(view, portrait, universe, std::move(save), false), TypeName);
        });
    std::exception_ptr failure;
    try {
        auto load = states->LoadStateAsync();
        const auto save = co_await load;
        auto first = Refresh(view, portrait, universe, save, true);
        co_await first;
        const std::function<bool()> never = [] { return false; };
        auto stay = Async::WaitUntil(never, token);
        co_await stay;
    } catch (...) {
        failure = std::current_exception();
    }
    states->OnSave().Unsubscribe(onSave);
    for (auto& scope : prewarmed) scope.Dispose();
    if (auto* shown = portrait.Get()) shown->Dispose();
    if (auto* shown = view.Get()) shown->Dispose();
    if (failure && !token.IsCancellationRequested()) std::rethrow_exception(failure);
}

}  // namespace Vexo
