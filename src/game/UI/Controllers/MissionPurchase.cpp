/*
 * Holds the two steps that the mission-selling popups have in common: refreshing the store while
 * the popup is open, and choosing the next screen after a purchase. Both work through shared data,
 * and the refresh looks the view up again after awaiting because the popup may close meanwhile.
 */
#include "game/UI/Controllers/MissionPurchase.h"

#include "game/Framework/Services.h"
#include "game/Framework/Shop/IShopService.h"
#include "game/Framework/Shop/Shop.h"
#include "game/Framework/Shortcuts/Router.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Gameplay/Dialogs/ErrorsPopupController.h"
#include "game/Models/Level.h"
#include "game/Models/LevelSharedData.h"
#include "game/Models/Universe.h"
#include "game/Models/WorldPopupSharedData.h"
#include "game/UI/Controllers/UniverseSelectController.h"
#include "game/UI/Controllers/WorldMapController.h"
#include "game/UI/Views/MissionPurchaseView.h"

namespace Vexo {

namespace {

// Walks the worlds backwards and skips null or empty ones: with worlds of 3, 2 and 0 levels it
// returns the second level of the middle world. Null when no world has levels.
std::shared_ptr<Level> LastLevelOf(const Universe& universe) {
    for (auto world = universe.Worlds().rbegin(); world != universe.Worlds().rend(); ++world)
        if (*world && !(*world)->Levels.empty()) return (*world)->Levels.back();
    return nullptr;
}

}  // namespace

Task<void> MissionPurchase::RefreshStoreAsync(Engine::Ref<MissionPurchaseView> view, CancellationToken token,
                                              std::function<void()> stopPopup) {
    if (auto* shown = view.Get()) shown->DisplayItem(false);
    auto refresh = SharedData::Get<Shop>()->InitAsyncForced(true);
    co_await refresh;
    const bool isOnline = Services::GetService<IShopService>()->IsInited();
    // A cancelled popup gets neither a view update nor an error dialog.
    if (token.IsCancellationRequested()) co_return;
    if (auto* shown = view.Get()) shown->DisplayItem(isOnline);
    if (isOnline) co_return;
    auto error = ErrorsPopupController::StartAsync(ErrorType::ShopConnection, {});
    co_await error;
    // Checked again, since the popup may have been cancelled while the error dialog was open.
    if (!token.IsCancellationRequested()) stopPopup();
}

void MissionPurchase::RouteAfterPurchase() {
    const auto levelData = SharedData::Get<LevelSharedData>();
    const auto& level = levelData->CurrentLevel;
    const auto last = levelData->CurrentUniverse ? LastLevelOf(*levelData->CurrentUniverse) : nullptr;
    // Compared by id, not by pointer. Without a current level or universe the map branch is taken.
    if (level && last && level->Id == last->Id) {
        levelData->NeedToAutoFocusCameraOnPlayerPortrait = true;
        Router::RouteTo<UniverseSelectController>();
    } else {
        levelData->JustFinishedLevel = level;
        Router::RouteTo<WorldMapController>();
    }
    // Set on both routes, so the victory popup is requested wherever the player arrives.
    SharedData::Get<WorldPopupSharedData>()->ShowMissionVictory = true;
}

}  // namespace Vexo
