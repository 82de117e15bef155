#include "game/Shop/ShopAcessPack.h"

#include "game/Debug.h"
#include "game/Framework/GameState/IGameStateProvider.h"
#include "game/Framework/Services.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Models/GameState.h"
#include "game/Models/Level.h"
#include "game/Models/LevelSharedData.h"

namespace Vexo {

Task<void> ShopAcessPack::HandlePurchase() {
    const auto level = SharedData::Get<LevelSharedData>()->CurrentLevel;
    if (!level) {
        // Sold by the mission popups only, which run with a current level; without one there is
        // no mission to record, and the purchase stays recorded by the store service.
        Debug::LogError("[ShopAcessPack] No current level: the mission access grants nothing.");
        return Task<void>::CompletedTask();
    }
    const std::string id = level->Id;
    return Services::GetService<IGameStateProvider>()->ModifyStateAsync(
        [id](GameState& state) { state.CompleteMission(id, 3); });
}

}  // namespace Vexo
