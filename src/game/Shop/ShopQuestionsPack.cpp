/*
 * Credits a bought questions pack to the player's stock through one saturating state change.
 */
#include "game/Shop/ShopQuestionsPack.h"

#include "engine/core/Saturating.h"
#include "game/Framework/GameState/IGameStateProvider.h"
#include "game/Framework/Services.h"
#include "game/Models/GameState.h"

namespace Vexo {

Task<void> ShopQuestionsPack::HandlePurchase() {
    // The callback captures this copy, not the item itself.
    const int added = amount;
    return Services::GetService<IGameStateProvider>()->ModifyStateAsync(
        [added](GameState& state) { state.SetQuestions(Engine::SaturatingAdd(state.Questions(), added)); });
}

}  // namespace Vexo
