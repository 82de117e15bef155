/*
 * Writes an achievement's texts and its mark into one list row; each reference is checked first,
 * so a part the template lacks is simply left out.
 */
#include "game/UI/AchievementViews/AchievementMenuElement.h"

#include "game/Models/Achievement.h"

namespace Vexo {

void AchievementMenuElement::SetData(const Achievement& achievement) {
    if (auto* label = title.Get()) label->SetText(achievement.Title);
    if (auto* label = description.Get()) label->SetText(achievement.Condition);
}

void AchievementMenuElement::SetMarkSprite(std::shared_ptr<Engine::Sprite> sprite) {
    if (auto* image = mark.Get()) image->SetSprite(std::move(sprite));
}

}  // namespace Vexo
