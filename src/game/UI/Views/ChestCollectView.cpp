/*
 * Fills the reward elements from a chest and lets the caller wait for the back button.
 */
#include "game/UI/Views/ChestCollectView.h"

#include "engine/core/ToText.h"
#include "game/Models/Chest.h"
#include "game/UI/Extensions/ButtonExtensions.h"
#include "game/UI/Extensions/ViewHelpers.h"

namespace Vexo {

namespace {

// An amount of zero or less hides the element and leaves its old text untouched; an amount of 3
// shows it with the text for 3.
void ShowReward(const ChestCollectView::BonusElement& element, int amount) {
    ViewHelpers::SetShown(element.sceneObject.Get(), amount > 0);
    if (amount > 0) ViewHelpers::SetText(element.textAmount, ToText(amount));
}

}  // namespace

Task<void> ChestCollectView::BackAsync(CancellationToken token) {
    return ButtonExtensions::OnClickAsync(backButton, std::move(token));
}

void ChestCollectView::SetChestBonuses(const Chest& chestInfo) {
    ShowReward(questionsBonus, chestInfo.QuestionsReward);
    ShowReward(definitionsBonus, chestInfo.DefinitionsReward);
    ShowReward(lettersBonus, chestInfo.LettersReward);
    ShowReward(bombsBonus, chestInfo.BombsReward);
}

}  // namespace Vexo
