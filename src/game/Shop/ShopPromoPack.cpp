/*
 * Credits a bought promotion pack to the player in one state change: questions, plus the same
 * bonus amount for bombs, letters and definitions.
 */
#include "game/Shop/ShopPromoPack.h"

#include "engine/core/Saturating.h"
#include "game/Framework/GameState/IGameStateProvider.h"
#include "game/Framework/Services.h"
#include "game/Models/GameState.h"

namespace Vexo {

Task<void> ShopPromoPack::HandlePurchase() {
    // Copied so the callback does not depend on this item still existing.
    const int questions = questionsAmount;
    const int bonuses = bonusesAmount;
    return Services::GetService<IGameStateProvider>()->ModifyStateAsync(
        [questions, bonuses](GameState& state) {
            // Saturating sums stop at the limit instead of wrapping.
            state.SetQuestions(Engine::SaturatingAdd(state.Questions(), questions));
            state.Bombs = Engine::SaturatingAdd(state.Bombs, bonuses);
            state.Letters = Engine::SaturatingAdd(state.Letters, bonuses);
            state.Definitions = Engine::SaturatingAdd(state.Definitions, bonuses);
        });
}

}  // namespace Vexo
