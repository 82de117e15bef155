/*
 * The bonus counts overwrite what the state holds, the shown flags can only be switched on, and
 * credits go through the state's own setter.
 */
#include "game/LegacySaveData/LegacyValues.h"

#include "game/Models/GameState.h"

namespace Vexo {

void Bonus::Apply(GameState& state) {
    state.Letters = letter;
    state.Bombs = bomb;
    state.Definitions = definition;
}

void ChestExplanation::Apply(GameState& state) {
    if (wasShown) state.WasShownChestExplanation = true;
}

void RateApp::Apply(GameState& state) {
    if (wasShown) state.WasShownRateApp = true;
}

void Credits::Apply(GameState& state) {
    state.SetQuestions(questions);
}

}  // namespace Vexo
