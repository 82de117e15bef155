/*
 * Runs the world map screen from its loading overlay to its teardown. RunAsync chooses a universe
 * when none is set, prewarms popups, spawns the map and portrait, and then stays until its token
 * is cancelled. UpdateView is the common refresh: it redraws the map from the saved state, places
 * the portrait, shows a delayed popup when asked, moves the camera and subscribes the taps last.
 * Taps and sync refreshes run beside RunAsync as handlers counted in runningHandlers_, and
 * teardown waits for that count to reach zero. Views are reached through Refs that are read again
 * after awaits, since a view can go meanwhile.
 */
#include "game/UI/Controllers/WorldMapController.h"

#include <fmt/format.h>

#include "engine/async/Scheduler.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Clock.h"
#include "engine/ui/CanvasGroup.h"
#include "game/AppConfig/IAppConfigProvider.h"
#include "game/Backend/SyncProgress.h"
#include "game/Debug.h"
#include "game/Framework/Ads/IAdsSystem.h"
#include "game/Framework/Analytics/AnalyticsEvents.h"
#include "game/Framework/Analytics/IAnalyticsSystem.h"
#include "game/Framework/Disposables/DisposableExtensions.h"
#include "game/Framework/GameState/IGameStateProvider.h"
#include "game/Framework/Localization/ILocalizationService.h"
#include "game/Framework/Services.h"
#include "game/Framework/Shop/ShopPopupController.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Framework/Shortcuts/Spawner.h"
#include "game/Framework/Sound/ISoundSystem.h"
#include "game/Framework/Sound/Sound.h"
#include "game/Gameplay/Dialogs/RateAppController.h"
#include "game/Loading/LoadingOverlay.h"
#include "game/Loading/PromosCheckController.h"
#include "game/Models/AdSharedData.h"
#include "game/Models/AppConfig.h"
#include "game/Models/GameState.h"
#include "game/Models/Level.h"
#include "game/Models/LevelNumHelper.h"
#include "game/Models/LevelSharedData.h"
#include "game/Models/SyncErrorData.h"
#include "game/Models/Universe.h"
#include "game/Models/WorldCameraSharedData.h"
#include "game/Models/WorldPopupSharedData.h"
#include "game/UI/Controllers/AchievementsPopupController.h"
#include "game/UI/Controllers/ChestPopupController.h"
#include "game/UI/Controllers/DelayedPopups.h"
#include "game/UI/Controllers/MissionEndPopupController.h"
#include "game/UI/Controllers/MissionPopupController.h"
#include "game/UI/Controllers/MissionVictoryPopupController.h"
#include "game/UI/Controllers/PromosNotLoadedController.h"
#include "game/UI/Controllers/StartLevelPopupController.h"
#include "game/UI/Modules/SettingsModule.h"
#include "game/UI/Views/DialogViews.h"
#include "game/UI/WorldMap2D/MapCameraControl.h"
#include "game/UI/WorldMap2D/PortraitView.h"
#include "game/UI/WorldMap2D/WorldMapView.h"

namespace Vexo {

namespace {

// Null worlds and worlds without levels are passed over, so the answer may come from a later
// world. Null means that no world has a level.
std::shared_ptr<Level> FirstLevelOf(const Universe& universe) {
    for (const auto& world : universe.Worlds())
        if (world && !world->Levels.empty()) return world->Levels.front();
    return nullptr;
}

// The shop's button looks pressable only once the promotions are known to have loaded.
float ShopAlpha(const std::optional<bool>& promos) {
    return promos.value_or(false) ? 1.0f : 0.5f;
}

}  // namespace

// The config provider is dereferenced in this initialiser list, so it has to be registered before
// the controller is built. The config itself may be null, which ChooseUniverse handles.
WorldMapController::WorldMapController()
    : stateProvider_(Services::GetService<IGameStateProvider>()),
      camData_(SharedData::Get<WorldCameraSharedData>()),
      appConfig_(Services::GetService<IAppConfigProvider>()->GetAppConfig()),
      levelData_(SharedData::Get<LevelSharedData>()) {}

WorldMapController::~WorldMapController() = default;

// Popups get the settings module's token, not the one RunAsync was given. Code that goes on after
// a popup therefore tests the map's own token separately, as OnLevelClicked does before its
// refresh.
CancellationToken WorldMapController::PopupCancellationToken() {
    return SharedData::Get<SettingsModule>()->GetCancellationToken();
}

WorldMapView* WorldMapController::View() const {
    return view_.Get();
}

MapCameraControl* WorldMapController::Camera() const {
    return cameraControl_.Get();
}

UserPortraitView* WorldMapController::Portrait() const {
    return userPortraitView_.Get();
}

bool WorldMapController::IsLoadingShown() const {
    return static_cast<bool>(loadingOverlay_);
}

// Looks for the universe that holds the saved furthest level. Null means there is no config, or
// that neither that level nor the catalogue's first one is in a universe.
std::shared_ptr<Universe> WorldMapController::ChooseUniverse(GameState& state) const {
    if (!appConfig_) return nullptr;
    const auto universes = appConfig_->GetUniverses();
    std::string id;
    if (const auto furthest = state.GetFurtherstLevel()) id = furthest->Id;
    std::shared_ptr<Level> first;
    for (const auto& world : appConfig_->Worlds)
        if (world && !world->Levels.empty()) {
            first = world->Levels.front();
            break;
        }
    // A save with no furthest level leaves id empty, and the search then starts from the
    // catalogue's first level.
    if (id.empty() && first) id = first->Id;
    for (const auto& universe : universes)
        if (universe && universe->GetLevel(id)) return universe;
    // The furthest level is in no universe (an update removed it): the map opens on the
    // catalogue's first level rather than on no universe at all.
    if (first) {
        Debug::LogWarning(
            fmt::format("[{}] The level {} is in no universe; the map opens on {}", TypeName, id, first->Id));
        for (const auto& universe : universes)
            if (universe && universe->GetLevel(first->Id)) return universe;
    }
    return nullptr;
}

// A failure after the popups are prewarmed, cancellation included, is held until the teardown has
// run and is rethrown at the very end. The views, subscriptions and caches are thus released on
// both paths.
Task<void> WorldMapController::RunAsync(CancellationToken token) {
    Sound::Play("generique");
    auto spawnLoading = SpawnLoading();
    co_await spawnLoading;
    // Taken after the overlay has spawned, so the logged loading time leaves out the overlay's own
    // spawn.
    const double startedAt = Engine::Time::Clock().RealtimeSinceStartup();
    // A universe already in the shared data is kept; the saved state is consulted just when there
    // is none.
    if (!levelData_->CurrentUniverse) {
        auto load = stateProvider_->LoadStateAsync();
        const auto state = co_await load;
        levelData_->CurrentUniverse = ChooseUniverse(*state);
    }
    if (levelData_->DisposeGameViews) {
        // The callback is moved out and the field cleared before the call, so it runs once and
        // whatever it stores in the field is not wiped afterwards. The call waits until the
        // overlay is up.
        const auto dispose = std::move(levelData_->DisposeGameViews);
        levelData_->DisposeGameViews = nullptr;
        dispose();
    }
    // The mute scope is attached to the overlay instead of being held here, so the muting follows
    // the overlay's lifetime.
    if (auto* overlay = loadingOverlay_.Get())
        DisposableExtensions::AddTo(Services::GetService<ISoundSystem>()->MuteSoundsScope(), *overlay);

    // The popups the map opens stay spawned while it runs, so that they open at once; the
    // achievements list comes up silently.
    std::optional<DisposableAction> achievementsCache;
    {
        DisposableAction silent = Services::GetService<ISoundSystem>()->MuteSoundsScope();
        // The exception is parked so that the mute scope is disposed whether or not the prewarm
        // succeeds.
        std::exception_ptr failure;
        try {
            auto prewarm = AchievementsPopupController::GetOrCreate().ViewCache.Prewarm();
            achievementsCache = co_await prewarm;
        } catch (...) {
            failure = std::current_exception();
        }
        silent.Dispose();
        if (failure) std::rethrow_exception(failure);
    }
    auto prewarmShop = ShopPopupController::GetOrCreate().ViewCache.Prewarm();
    DisposableAction shopCache = co_await prewarmShop;
    auto prewarmStart = StartLevelPopupController::GetOrCreate().Views().Prewarm();
    DisposableAction startCache = co_await prewarmStart;

    std::exception_ptr failure;
    // Both are declared outside the try so that the teardown can reach them. They are still
    // default-constructed if a spawn fails before the subscriptions are made.
    DisposableAction syncSubscription;
    DisposableAction promosSubscription;
    try {
        auto spawnMap = Spawner::SpawnAsync<WorldMapView>();
        view_ = co_await spawnMap;
        // The map view is the one part the screen cannot run without. A missing portrait or camera
        // is tolerated by the null checks in the methods below.
        if (!view_) throw std::runtime_error(fmt::format("[{}] the map view did not spawn", TypeName));
        auto spawnPortrait = Spawner::SpawnAsync<UserPortraitView>();
        userPortraitView_ = co_await spawnPortrait;
        // Subscribed after both views exist, because a sync refresh redraws the map and moves the
        // portrait.
        syncSubscription = HandleOnProgressSynchronized(token);
        promosSubscription = HandleOnPromosLoaded();

        cameraControl_ = view_->Owner().GetComponentInChildren<MapCameraControl>(true);
        if (auto* camera = cameraControl_.Get()) {
            const auto& universe = levelData_->CurrentUniverse;
            // Without a universe the camera is set up for zero worlds.
            camera->InitForWorlds(universe ? static_cast<int>(universe->Worlds().size()) : 0);
            camera->SetMute(false);
        }
        // A map routed away from before it showed offers nothing.
        token.ThrowIfCancellationRequested();
        auto first = UpdateView(token, true);
        co_await first;
        Debug::Log(fmt::format("[{0}] Initial loading time: {1}s.", TypeName,
                               Engine::Time::Clock().RealtimeSinceStartup() - startedAt));
        // UpdateView can return early on cancellation without throwing, so the token is tested
        // again before a replay popup opens.
        if (!token.IsCancellationRequested()) {
            if (levelData_->NeedReplay) {
                // Cleared before the popup opens, so one request gives one popup even if opening
                // it fails.
                levelData_->NeedReplay = false;
                auto replay = StartLevelPopupController::StartAsync(PopupCancellationToken());
                co_await replay;
            }
            // The condition never becomes true, so it is the token that ends this wait and lets
            // the teardown begin.
            auto stay = Async::WaitUntil([] { return false; }, token);
            co_await stay;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // The subscriptions go before the wait below; otherwise a sync could add another refresh while
    // the running ones are being waited for.
    promosSubscription.Dispose();
    syncSubscription.Dispose();
    // The tap handlers and the sync refreshes hold this screen: they end before it goes.
    auto handlersDone = Async::WaitUntil([this] { return runningHandlers_ == 0; });
    co_await handlersDone;
    // Still needed after a failure that came before the delayed popups had a chance to hide the
    // overlay.
    DisposeLoading();
    if (auto* portrait = userPortraitView_.Get()) portrait->Dispose();
    if (auto* map = view_.Get()) map->Dispose();
    // The caches are released in the reverse order of their prewarming. achievementsCache holds a
    // value here, since a failed prewarm has already left the method.
    startCache.Dispose();
    shopCache.Dispose();
    achievementsCache->Dispose();
    if (failure) std::rethrow_exception(failure);
}

// Called with popups for the first display, and without them after a sync or a bought mission.
// Taps are subscribed at the end, so on the first display the buttons get their handlers after the
// popup and the portrait's walk are over. Later calls replace the handlers of the earlier ones.
Task<void> WorldMapController::UpdateView(CancellationToken token, bool showPopups) {
    auto load = stateProvider_->LoadStateAsync();
    const auto state = co_await load;
    if (auto* map = view_.Get()) {
        auto update = map->UpdateView(state);
        co_await update;
    }
    auto place = PlaceUserPortrait();
    co_await place;
    if (showPopups) {
        // The overlay is hidden through the callback, because the moment depends on the popup: an
        // interstitial keeps it up until the ad has ended, the other cases drop it before they
        // show anything.
        auto popups = HandleDelayedPopupsAsync(
            levelData_->JustFinishedLevel, [this] { DisposeLoading(); }, token);
        co_await popups;
        // A cancelled screen gets neither a camera move nor tap handlers.
        if (token.IsCancellationRequested()) co_return;
    }
    auto camera = UpdateCamera(token);
    co_await camera;
    SubscribeEvents(token);
}

Task<void> WorldMapController::SpawnLoading() {
    auto spawn = Spawner::SpawnAsync<LoadingOverlay>();
    loadingOverlay_ = co_await spawn;
}

// May be called repeatedly: the Ref is reset, so a second call finds no overlay.
// HandleDelayedPopupsAsync relies on this when it hides the overlay in a case and again at its
// end.
void WorldMapController::DisposeLoading() {
    if (auto* overlay = loadingOverlay_.Get()) overlay->Dispose();
    loadingOverlay_.Reset();
}

// Finds the level the portrait stands on, in the current universe. It is the level after the
// furthest one when that level's world has a status above ShownEmpty, otherwise the furthest level
// itself. If A is the furthest and B follows it in a world that is still ShownEmpty, the answer is
// A; once that world's status is higher, it is B. Null comes back without a universe or when the
// universe has no levels.
Task<std::shared_ptr<Level>> WorldMapController::GetFurtherstLevel() {
    auto load = stateProvider_->LoadStateAsync();
    const auto state = co_await load;
    const auto& universe = levelData_->CurrentUniverse;
    if (!universe) co_return nullptr;
    const auto furthest = state->GetFurtherstLevel(universe);
    if (!furthest) co_return FirstLevelOf(*universe);
    // The next id is built from the furthest id alone, so it may name no existing level. The loop
    // checks that a world really lists it.
    const std::string next = LevelNumHelper::CreateNextLevelId(furthest->Id);
    for (const auto& world : universe->Worlds()) {
        if (!world) continue;
        const bool holds = std::any_of(world->Levels.begin(), world->Levels.end(),
                                       [&next](const auto& level) { return level && level->Id == next; });
        if (!holds) continue;
        if (state->GetGameWorldStatus(world->Id) > GameWorldStatus::ShownEmpty)
            co_return universe->GetLevel(next);
        // The world that lists the next level has been found but is not open yet, so the search
        // stops and the furthest level is used.
        break;
    }
    // The saved level may no longer be in this universe; the portrait then goes to the first
    // level.
    if (auto level = universe->GetLevel(furthest->Id)) co_return level;
    co_return FirstLevelOf(*universe);
}

// Answers the origin when the portrait is gone, so callers can pass the result on without a check.
Engine::Vector3 WorldMapController::PortraitPosition() const {
    if (auto* portrait = userPortraitView_.Get()) return portrait->GetTransform().Position();
    return {};
}

// A portrait that cannot be placed is logged and not thrown, so the rest of the refresh still
// runs.
Task<void> WorldMapController::PlaceUserPortrait() {
    auto find = GetFurtherstLevel();
    const auto level = co_await find;
    // Built before the try because both failure paths below log the same message.
    const std::string error =
        "Failed to place user portrait (current level = " + (level ? level->Id : std::string()) + ")";
    auto* map = view_.Get();
    auto* portrait = userPortraitView_.Get();
    try {
        // The null tests come first, so PlacePortrait is reached with both views present. A false
        // answer from it is reported like a missing view.
        if (map == nullptr || portrait == nullptr || !map->PlacePortrait(*portrait, level, {}))
            Debug::LogError("[" + std::string(TypeName) + "] " + error);
    } catch (const std::exception& e) {
        Debug::LogError("[" + std::string(TypeName) + "] " + error);
        Debug::LogError(fmt::format("[{}] {}", TypeName, e.what()));
    }
    // Runs even when the placing failed: the camera then goes to wherever the portrait stands.
    if (auto* camera = cameraControl_.Get()) camera->MoveInstantly(PortraitPosition());
}

// Walks the portrait from the just finished level to the target when the two differ, and then
// offers the target's start popup unless it is a mission. Finishing A with B as target walks from
// A to B; finishing A while A is still the target skips the walk. Replaying an early level also
// walks, from that level to the target. Without a walk, the method may put the camera back where
// it was before a level was opened.
Task<void> WorldMapController::UpdateCamera(CancellationToken token) {
    auto find = GetFurtherstLevel();
    const auto target = co_await find;
    const auto finished = levelData_->JustFinishedLevel;
    MapCameraControl* camera = cameraControl_.Get();
    if (finished && target && finished->Id != target->Id) {
        // The camera stays muted during the walk, while the callback below keeps it focused on the
        // portrait.
        if (camera != nullptr) camera->SetMute(true);
        if (auto* map = view_.Get()) {
            auto walk = map->MovePortrait(
                userPortraitView_, finished, target, 2.5f, {},
                [this] {
                    if (auto* followed = cameraControl_.Get()) followed->SetAutoFocus(PortraitPosition());
                },
                token);
            co_await walk;
        }
        if (auto* after = cameraControl_.Get()) after->SetMute(false);
        // Cleared after the walk, so that the next refresh, for example after a sync, does not
        // walk the same way again.
        levelData_->JustFinishedLevel = nullptr;
        if (token.IsCancellationRequested()) co_return;
        // A mission is not opened by itself; the player has to tap it.
        if (target->GetLevelType() == LevelType::Mission) co_return;
        DisposeLoading();
        std::optional<DisposableAction> mute;
        if (auto* muted = cameraControl_.Get()) mute = muted->MuteScope();
        // StartAsync takes just a token here, so the level is put into the shared data before the
        // popup opens.
        levelData_->CurrentLevel = target;
        auto popup = StartLevelPopupController::StartAsync(PopupCancellationToken());
        co_await popup;
        if (mute) mute->Dispose();
        if (auto* after = cameraControl_.Get()) after->SetMute(false);
        co_return;
    }
    // PlaceUserPortrait has just moved the camera to the portrait, so the saved view has to be
    // restored after it, at this point. OnLevelClicked saved the position and scale; Clear and the
    // reset flag make the restore happen once.
    if (levelData_->NeedToAutoFocusCameraOnPlayerPortrait) {
        if (camData_->RestoreValues && camera != nullptr) {
            camera->MoveInstantly({camData_->CameraPosition.first, camData_->CameraPosition.second, 0.0f});
            camera->SetScale(camData_->CameraScale);
            camData_->Clear();
        }
        levelData_->NeedToAutoFocusCameraOnPlayerPortrait = false;
    }
    if (camera != nullptr) camera->SetMute(false);
}

// Starts a handler nobody awaits and counts it until it completes, so that RunAsync does not tear
// the screen down under it. With two suspended handlers the count is 2, and the teardown goes on
// after both have ended.
void WorldMapController::RunHandler(Task<void> handler) {
    // A handler that finished without suspending needs no count, as nothing of it is left to wait
    // for.
    if (handler.IsCompleted()) {
        Async::Forget(std::move(handler), TypeName);
        return;
    }
    // Raised before the completion callback is attached, so that the count cannot drop below zero.
    ++runningHandlers_;
    handler.OnCompleted([this] { --runningHandlers_; });
    Async::Forget(std::move(handler), TypeName);
}

// Takes a function and not a running task, so the camera is muted before any of the popup's code
// starts. The function is held by value in this coroutine's frame, which keeps its captures alive
// while the task it made is running.
Task<void> WorldMapController::InMutedCamera(std::function<Task<void>()> open) {
    // A popup over the map takes the drags the camera would.
    std::optional<DisposableAction> mute;
    if (auto* camera = cameraControl_.Get()) mute = camera->MuteScope();
    // Kept so that the mute ends on failure too, before the exception goes on to the caller.
    std::exception_ptr failure;
    try {
        auto run = open();
        co_await run;
    } catch (...) {
        failure = std::current_exception();
    }
    if (mute) mute->Dispose();
    if (failure) std::rethrow_exception(failure);
}

// UpdateView calls this on each refresh that reaches its end, so every event is cleared before it
// is subscribed. Without the clearing, a tap after one sync refresh would run its handler twice.
// Clearing also drops listeners that other code has added to these events.
void WorldMapController::SubscribeEvents(CancellationToken token) {
    auto* map = view_.Get();
    if (map == nullptr) return;
    if (auto* button = map->FocusCamera()) {
        button->OnClick.Clear();
        button->OnClick += [this] {
            Sound::PlayClick();
            if (auto* camera = cameraControl_.Get()) camera->SetAutoFocus(PortraitPosition());
        };
    }
    if (auto* button = map->Achievements()) {
        button->OnClick.Clear();
        button->OnClick += [this] {
            Sound::PlayClick();
            Sound::Play("woosh");
            RunHandler(InMutedCamera(
                [] { return AchievementsPopupController::StartAsync(PopupCancellationToken()); }));
        };
    }
    if (auto* button = map->Questions()) {
        button->OnClick.Clear();
        button->OnClick += [this] {
            Sound::PlayClick();
            Sound::Play("woosh");
            RunHandler(InMutedCamera([]() -> Task<void> {
                auto shop = ShopPopupController::StartAsync(ShopPopupController::Page::Questions,
                                                            PopupCancellationToken());
                co_await shop;
            }));
        };
    }
    if (auto* button = map->Shop()) {
        button->OnClick.Clear();
        button->OnClick += [this] {
            Sound::PlayClick();
            Sound::Play("woosh");
            RunHandler(InMutedCamera([]() -> Task<void> {
                // Read at the moment of the tap. A check that has not finished counts as not
                // loaded, so the notice opens instead of the shop.
                if (PromosCheckController::LastResult.value_or(false)) {
                    auto shop = ShopPopupController::StartAsync(PopupCancellationToken());
                    co_await shop;
                } else {
                    auto notice = PromosNotLoadedController::StartAsync(PopupCancellationToken());
                    co_await notice;
                }
            }));
        };
    }
    for (auto* event : map->GetOnLevelClickEvents()) {
        event->Clear();
        // Level taps carry the screen's token because a bought mission refreshes the map with it;
        // chest taps start no such refresh.
        event->Subscribe([this, token](const std::string& id) { RunHandler(OnLevelClicked(id, token)); });
    }
    for (auto* event : map->GetOnChestClickEvents()) {
        event->Clear();
        event->Subscribe([this](const std::string& id) { RunHandler(OnChestClicked(id)); });
    }
}

// The id is taken by value, since the coroutine can outlive the string the event passed by
// reference.
Task<void> WorldMapController::OnLevelClicked(std::string levelId, CancellationToken token) {
    // A tap on a level is dropped while a chest is being handled.
    if (chestHandlerRunning_) co_return;
    std::optional<DisposableAction> mute;
    if (auto* camera = cameraControl_.Get()) mute = camera->MuteScope();
    std::exception_ptr failure;
    try {
        Debug::Log("click: " + levelId);
        const auto& universe = levelData_->CurrentUniverse;
        // An unknown level or a missing universe leaves CurrentLevel null, and then neither popup
        // opens.
        levelData_->CurrentLevel = universe ? universe->GetLevel(levelId) : nullptr;
        if (auto* camera = cameraControl_.Get()) {
            // Remembers where the camera stands, so that UpdateCamera can restore it when the map
            // is shown again.
            const Engine::Vector3 position = camera->GetCameraPosition();
            camData_->CameraPosition = {position.x, position.y};
            camData_->CameraScale = camera->GetCameraScale();
            camData_->RestoreValues = true;
        }
        const auto level = levelData_->CurrentLevel;
        if (level && level->GetLevelType() == LevelType::Mission) {
            auto mission = MissionPopupController::StartAsync(PopupCancellationToken());
            const bool bought = co_await mission;
            // A bought mission changes the saved state, so the map is redrawn, without delayed
            // popups. The token is tested because the screen may have been cancelled while the
            // popup was open.
            if (bought && !token.IsCancellationRequested()) {
                auto refresh = UpdateView(token, false);
                co_await refresh;
            }
        } else if (level) {
            auto start = StartLevelPopupController::StartAsync(PopupCancellationToken());
            co_await start;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (mute) mute->Dispose();
    if (failure) std::rethrow_exception(failure);
}

// Plays the chest's animation, shows its popup and grants an unlocked chest afterwards.
// chestHandlerRunning_ is set before the first await, so further chest or level taps are ignored
// until it is reset at the end, after a failure too.
Task<void> WorldMapController::OnChestClicked(std::string worldId) {
    if (chestHandlerRunning_) co_return;
    chestHandlerRunning_ = true;
    std::optional<DisposableAction> mute;
    if (auto* camera = cameraControl_.Get()) mute = camera->MuteScope();
    std::exception_ptr failure;
    try {
        if (auto* map = view_.Get()) {
            auto bump = map->AnimateChest(worldId);
            co_await bump;
        }
        auto load = stateProvider_->LoadStateAsync();
        const auto state = co_await load;
        // This reading decides what the popup shows and whether a grant is tried; the grant itself
        // checks the status again.
        const bool unlocked = state->GetChestStatus(worldId) == GameChestStatus::Unlocked;
        const auto& universe = levelData_->CurrentUniverse;
        const auto world = universe ? universe->GetWorld(worldId) : nullptr;
        // A world that is not found gives a default Chest, so the popup still has something to
        // show.
        const Chest chest = world ? world->Chest : Chest{};
        Debug::Log(fmt::format("Chest! Index = {0}, isUnlocked = {1}", worldId, unlocked ? "True" : "False"));
        auto show =
            ChestPopupController::StartAsync(ChestPopupInput{chest, unlocked}, PopupCancellationToken());
        co_await show;
        if (unlocked) {
            // Granted only if it still reads unlocked in the very modification that opens it.
            bool granted = false;
            // The lambda refers to locals of this coroutine, which stay valid because the
            // modification is awaited below. If the chest was opened elsewhere while the popup was
            // up, granted stays false, and neither the map nor the analytics are touched.
            auto grant = stateProvider_->ModifyStateAsync([&granted, &worldId, &chest](GameState& saved) {
                if (saved.GetChestStatus(worldId) != GameChestStatus::Unlocked) return;
                saved.CompleteChest(worldId, chest);
                granted = true;
            });
            co_await grant;
            if (granted) {
                if (auto* map = view_.Get()) {
                    auto update = map->UpdateChest(worldId);
                    co_await update;
                }
                AnalyticsEvents::LogChestUnlocked(*Services::GetService<IAnalyticsSystem>(), chest);
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (mute) mute->Dispose();
    chestHandlerRunning_ = false;
    if (failure) std::rethrow_exception(failure);
}

// Refreshes the map after a successful sync, until the returned scope is disposed. A sync that
// arrives while either view is missing is ignored.
DisposableAction WorldMapController::HandleOnProgressSynchronized(CancellationToken token) {
    const auto id = SyncProgress::OnSuccess.Subscribe([this, token] {
        if (!view_ || !userPortraitView_) return;
        RunHandler(UpdateView(token, false));
    });
    return DisposableAction::Scope(nullptr, [id] { SyncProgress::OnSuccess.Unsubscribe(id); });
}

// Keeps the shop button's alpha in step with LastResult by polling it, until the returned scope is
// disposed. The state is shared through a pointer because the polling task holds its own copy of
// sample.
DisposableAction WorldMapController::HandleOnPromosLoaded() {
    auto last = std::make_shared<std::optional<std::optional<bool>>>();
    auto sample = [this, last] {
        const std::optional<bool> now = PromosCheckController::LastResult;
        // The outer optional tells "nothing sampled yet" from "sampled, result unknown". The first
        // call thus sets the alpha even when LastResult is empty, giving 0.5; a later true differs
        // from that and gives 1.0.
        if (*last && **last == now) return;
        *last = now;
        if (auto* map = view_.Get())
            if (auto* group = map->ShopCanvasGroup()) group->SetAlpha(ShopAlpha(now));
    };
    sample();
    CancellationSource stop;
    // The condition does its work as a side effect and answers false, so the polling goes on until
    // stop is cancelled.
    Async::Forget(Async::WaitUntil(
                      [sample] {
                          sample();
                          return false;
                      },
                      stop.Token()),
                  TypeName);
    return DisposableAction::Scope(nullptr, [stop]() mutable { stop.Cancel(); });
}

// Gathers the facts, lets DelayedPopups::Decide choose one check and runs that check's case, so a
// call handles at most one popup. The camera is muted meanwhile.
Task<void> WorldMapController::HandleDelayedPopupsAsync(std::shared_ptr<Level> justFinishedLevel,
                                                        std::function<void()> hideLoading,
                                                        CancellationToken token) {
    const auto log = [](DelayedPopups::Check check) {
        Debug::Log(fmt::format("[{}] Delayed popup: {}", TypeName, DelayedPopups::Name(check)));
    };
    if (auto* camera = cameraControl_.Get()) camera->SetMute(true);
    const auto popups = SharedData::Get<WorldPopupSharedData>();
    const auto syncError = SharedData::Get<SyncErrorData>();
    const auto ads = SharedData::Get<AdSharedData>();

    DelayedPopups::Facts facts;
    facts.showMissionVictory = popups->ShowMissionVictory;
    facts.showMissionEnd = popups->ShowMissionEnd;
    std::shared_ptr<GameState> state;
    // A pending mission popup makes the other facts unnecessary: they keep their defaults, and the
    // state is not loaded.
    if (!facts.showMissionVictory && !facts.showMissionEnd) {
        auto load = stateProvider_->LoadStateAsync();
        state = co_await load;
        facts.wasShownChestExplanation = state->WasShownChestExplanation;
        if (const auto completed = state->GetFurtherstCompletedLevel())
            facts.furthestCompletedLevelNum = completed->LevelNum();
        facts.wasShownRateApp = state->WasShownRateApp;
        if (justFinishedLevel) {
            facts.justFinishedLevelNum = justFinishedLevel->LevelNum();
            facts.justFinishedType = justFinishedLevel->GetLevelType();
            const auto entry = state->GetLevel(justFinishedLevel->Id);
            // A level without a saved entry counts as 0 percent.
            facts.justFinishedBestPercent = entry ? entry->BestPercent : 0;
        }
        facts.showSyncError = syncError->ShowSyncError();
        facts.isFirstTimeInterstitial = ads->IsFirstTimeInterstitial;
        facts.interstitialAvailable = ads->IsAvailable(AdScenarioType::scenarioPopupMap);
    }
    // decidedBy names the check that settled the choice, and show tells whether it has something
    // to show. A check can settle the choice and still open nothing.
    const DelayedPopups::Choice choice = DelayedPopups::Decide(facts);
    switch (choice.decidedBy) {
        case DelayedPopups::Check::MissionVictory: {
            hideLoading();
            log(DelayedPopups::Check::MissionVictory);
            // Cancelling this popup does not throw out of the method, so the pending flags are
            // still reset below.
            auto popup = Async::SuppressCancellationThrow(
                MissionVictoryPopupController::StartAsync(PopupCancellationToken()));
            co_await popup;
            break;
        }
        case DelayedPopups::Check::MissionEnd: {
            hideLoading();
            log(DelayedPopups::Check::MissionEnd);
            auto popup = Async::SuppressCancellationThrow(
                MissionEndPopupController::StartAsync(PopupCancellationToken()));
            co_await popup;
            break;
        }
        case DelayedPopups::Check::ChestExplanation: {
            hideLoading();
            if (!choice.show) break;
            log(DelayedPopups::Check::ChestExplanation);
            // Saved before the popup opens, so the explanation does not come back if the popup is
            // interrupted.
            auto flag = stateProvider_->ModifyStateAsync(
                [](GameState& saved) { saved.WasShownChestExplanation = true; });
            co_await flag;
            auto popup = ChestPopupController::StartAsync(ChestPopupInput{}, PopupCancellationToken());
            co_await popup;
            break;
        }
        case DelayedPopups::Check::RateApp: {
            hideLoading();
            if (!choice.show) break;
            log(DelayedPopups::Check::RateApp);
            auto popup = RateAppController::StartAsync(PopupCancellationToken());
            co_await popup;
            break;
        }
        case DelayedPopups::Check::SyncError: {
            hideLoading();
            // Cleared before the notice spawns, so one sync error is announced once.
            syncError->SetShowSyncError(false);
            auto spawn = Spawner::SpawnAsync<OfflineView>();
            const Engine::Ref<OfflineView> notice = co_await spawn;
            if (auto* shown = notice.Get()) {
                shown->SetText(Services::GetService<ILocalizationService>()->GetText("POPUP_SYNC_ERROR"));
                std::exception_ptr failure;
                try {
                    // This wait uses the screen's own token, so leaving the map ends the notice;
                    // the view is disposed on both paths.
                    auto ok = shown->OnOK(token);
                    co_await ok;
                } catch (...) {
                    failure = std::current_exception();
                }
                if (auto* still = notice.Get()) still->Dispose();
                if (failure) std::rethrow_exception(failure);
            }
            break;
        }
        case DelayedPopups::Check::Interstitial: {
            // The first occasion shows no ad and just clears the flag; a later one can show it.
            if (ads->IsFirstTimeInterstitial) {
                ads->IsFirstTimeInterstitial = false;
            } else if (choice.show) {
                log(DelayedPopups::Check::Interstitial);
                // A second overlay covers the map during the ad and is disposed even if the ad
                // fails.
                auto spawn = Spawner::SpawnAsync<LoadingOverlay>();
                const Engine::Ref<LoadingOverlay> cover = co_await spawn;
                std::exception_ptr failure;
                try {
                    auto ad = Services::GetService<IAdsSystem>()->ShowInterstitialAsync();
                    co_await ad;
                } catch (...) {
                    failure = std::current_exception();
                }
                if (auto* shown = cover.Get()) shown->Dispose();
                if (failure) std::rethrow_exception(failure);
            }
            hideLoading();
            break;
        }
    }
    popups->Reset();
    // Covers a choice that matches none of the cases; after the others it finds the overlay
    // already gone.
    hideLoading();
    if (auto* camera = cameraControl_.Get()) camera->SetMute(false);
}

}  // namespace Vexo
