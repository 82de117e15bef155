/*
 * Connects two gameplay events to the overlay and the achievements. Each handler fetches its
 * module from SharedData when the event fires, so the module need not exist yet when the
 * subscription is made.
 */
#include "game/UI/Modules/GameplaySubscriptions.h"

#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Gameplay/GameplayEvents.h"
#include "game/UI/Modules/AchievementsModule.h"
#include "game/UI/Modules/SettingsModule.h"

namespace Vexo {

void SubscribeModulesToGameplay() {
    auto events = SharedData::Get<GameplayEvents>();
    events->OnSettingsVisibilityRequested.Subscribe(
        [](bool visible) { SharedData::Get<SettingsModule>()->SetVisible(visible); });
    events->OnAchievementProgress.Subscribe(
        [](AchievementType type) { SharedData::Get<AchievementsModule>()->ReportProgress(type); });
}

}  // namespace Vexo
