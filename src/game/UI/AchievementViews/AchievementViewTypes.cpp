/*
 * Registers the component types of the achievement views in one place, so that templates can name
 * them; a new view type here needs its own line below.
 */
#include "game/UI/AchievementViews/AchievementViewTypes.h"

#include "engine/templates/ComponentTypes.h"
#include "game/UI/AchievementViews/AchievementBannerView.h"
#include "game/UI/AchievementViews/AchievementMenuElement.h"
#include "game/UI/AchievementViews/AchievementsPopupView.h"

namespace Vexo {

void RegisterAchievementViewTypes() {
    Engine::ComponentTypes::Register<AchievementBannerView>();
    Engine::ComponentTypes::Register<AchievementMenuElement>();
    Engine::ComponentTypes::Register<AchievementsPopupView>();
}

}  // namespace Vexo
