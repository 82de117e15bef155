#include "game/UI/Modules/AchievementsModule.h"

#include "engine/async/Scheduler.h"
#include "engine/time/Clock.h"
#include "game/AppConfig/IAppConfigProvider.h"
#include "game/Framework/GameState/IGameStateProvider.h"
#include "game/Framework/Services.h"
#include "game/Models/Achievement.h"
#include "game/Models/AppConfig.h"
#include "game/Models/GameState.h"

namespace Vexo {

void AchievementsModule::ShowBanner(const std::shared_ptr<Achievement>& achievement) {
    requested_.push_back(achievement);
}

void AchievementsModule::ReportProgress(AchievementType type) {
    const auto appConfig = Services::GetService<IAppConfigProvider>()->GetAppConfig();
    if (!appConfig) return;
    std::vector<std::shared_ptr<Achievement>> matching;
    for (const auto& achievement : appConfig->Achievements) {
        if (!achievement || achievement->GetAchievementType() != type) continue;
        if (type == AchievementType::date && !achievement->CheckDate(Engine::Time::Clock().Now())) continue;
        matching.push_back(achievement);
    }
    if (matching.empty()) return;
    Async::Forget(Services::GetService<IGameStateProvider>()->ModifyStateAsync([matching](GameState& state) {
        for (const auto& achievement : matching) {
            const auto data = state.GetAchievementData(achievement->Id);
            if (data && data->isAchieved) continue;
            state.ReportAchievement(achievement->Id, state.GetAchievementProgress(achievement->Id) + 1,
                                    achievement);
        }
    }),
                  "AchievementsModule");
}

}  // namespace Vexo
