/*
 * Credits a bought bonus pack to the player's game state in one modification, whose task is
 * returned to the caller.
 */
#include "game/Shop/ShopBonusPack.h"

#include "engine/core/Saturating.h"
#include "game/Framework/GameState/IGameStateProvider.h"
#include "game/Framework/Services.h"
#include "game/Models/GameState.h"

namespace Vexo {

Task<void> ShopBonusPack::HandlePurchase() {
    // Copied to locals so that the lambda holds values and does not depend on this item while the
    // task runs.
    const int added = amount;
    const BonusType kinds = bonusType;
    return Services::GetService<IGameStateProvider>()->ModifyStateAsync([added, kinds](GameState& state) {
        // The tests are independent, so an amount of 5 with all three kinds adds 5 to each, not a
        // share. The saturating sum stays at the limit instead of overflowing.
        if (HasFlag(kinds, BonusType::Bomb)) state.Bombs = Engine::SaturatingAdd(state.Bombs, added);
        if (HasFlag(kinds, BonusType::Definition))
            state.Definitions = Engine::SaturatingAdd(state.Definitions, added);
        if (HasFlag(kinds, BonusType::Letter)) state.Letters = Engine::SaturatingAdd(state.Letters, added);
    });
}

}  // namespace Vexo
