/*
 * Shows the universe view, then a due mission victory, then waits for the player to pick a part of
 * a universe. The pick is turned into shared level data before the route to the world map, and a
 * cancelled selection routes nowhere. The view is disposed on either path, and a failure is
 * rethrown only after that.
 */
#include "game/UI/Controllers/UniverseSelectController.h"

#include "engine/async/Scheduler.h"
#include "game/AppConfig/IAppConfigProvider.h"
#include "game/Debug.h"
#include "game/Framework/Configs/IConfigProvider.h"
#include "game/Framework/Services.h"
#include "game/Framework/Shortcuts/Router.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Framework/Shortcuts/Spawner.h"
#include "game/Models/AppConfig.h"
#include "game/Models/LevelSharedData.h"
#include "game/Models/WorldCameraSharedData.h"
#include "game/Models/WorldPopupSharedData.h"
#include "game/UI/Controllers/MissionVictoryPopupController.h"
#include "game/UI/Controllers/UniversesConfig.h"
#include "game/UI/Controllers/WorldMapController.h"
#include "game/UI/Views/UniverseView.h"

namespace Vexo {

Task<void> UniverseSelectController::RunAsync(CancellationToken token) {
    Debug::Log("[UniverseSelectController] Run");
    const auto levelData = SharedData::Get<LevelSharedData>();
    const auto camData = SharedData::Get<WorldCameraSharedData>();
    const auto appConfig = Services::GetService<IAppConfigProvider>()->GetAppConfig();
    auto loadConfig = Services::GetService<IConfigProvider>()->LoadConfigAsync<UniversesConfig>();
    const auto universes = co_await loadConfig;
    // Both this check and the one on the spawn come before the try, as there is no view to dispose
    // yet.
    if (!universes) throw std::runtime_error("[UniverseSelectController] no UniversesConfig");

    auto spawn = Spawner::SpawnAsync<UniverseView>();
    const Engine::Ref<UniverseView> view = co_await spawn;
    if (!view) throw std::runtime_error("[UniverseSelectController] the universe view did not spawn");
    std::exception_ptr failure;
    try {
        // Set before ShowCurrentUniverse, so the view has its data when it is asked to show.
        view->universes = universes;
        auto show = view->ShowCurrentUniverse(token);
        co_await show;
        const auto popups = SharedData::Get<WorldPopupSharedData>();
        if (popups->ShowMissionVictory) {
            // Runs on the world map's popup token, not on this screen's; its cancellation is
            // swallowed, and the selection still follows.
            auto victory = Async::SuppressCancellationThrow(
                MissionVictoryPopupController::StartAsync(WorldMapController::PopupCancellationToken()));
            co_await victory;
        }
        popups->Reset();
        std::optional<std::pair<int, int>> picked;
        try {
            auto select = view->SelectUniverseAsync(token);
            // Cancellation leaves picked empty, so the code below skips the route and goes on to
            // dispose the view; other exceptions reach the outer handler.
            picked = co_await select;
        } catch (const OperationCanceled&) {
        }
        if (picked && !token.IsCancellationRequested()) {
            // The pick's first number is a position in the list from GetDatas, its second a part
            // from 0 to 2; at() and GetChars both throw on a value out of range.
            const auto [start, end] = universes->GetDatas(*appConfig)
                                          .at(static_cast<std::size_t>(picked->first))
                                          .GetChars(picked->second);
            levelData->CurrentUniverse = appConfig->GetUniverse(picked->first, start, end);
            levelData->NeedToAutoFocusCameraOnPlayerPortrait = true;
            camData->Clear();
            Router::RouteTo<WorldMapController>();
        }
    } catch (...) {
        failure = std::current_exception();
    }
    Debug::Log("<b>Disposing UniverseView</b>");
    if (auto* shown = view.Get()) shown->Dispose();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace Vexo
