#include "game/UI/Modules/AchievementsModule.h"

#include <functional>
#include <string>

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

std::vector<std::shared_ptr<Achievement>> AchievementsModule::GetAchievementsByType(AchievementType type) {
    std::vector<std::shared_ptr<Achievement>> matching;
    const auto appConfig = Services::GetService<IAppConfigProvider>()->GetAppConfig();
    if (!appConfig) return matching;
    for (const auto& achievement : appConfig->Achievements)
        if (achievement && achievement->GetAchievementType() == type) matching.push_back(achievement);
    return matching;
}

namespace {

// In one change of the state, each achievement of the type not achieved yet (a date
// achievement only inside its dates) takes the progress `next` gives it.
void Report(AchievementType type, std::function<int(const GameState&, const std::string&)> next) {
    std::vector<std::shared_ptr<Achievement>> matching;
    for (const auto& achievement : AchievementsModule::GetAchievementsByType(type)) {
        if (type == AchievementType::date && !achievement->CheckDate(Engine::Time::Clock().Now())) continue;
        matching.push_back(achievement);
    }
    if (matching.empty()) return;
    Async::Forget(
        Services::GetService<IGameStateProvider>()->ModifyStateAsync([matching, next](GameState& state) {
            for (const auto& achievement : matching) {
                const auto data = state.GetAchievementData(achievement->Id);
                if (data && data->isAchieved) continue;
                state.ReportAchievement(achievement->Id, next(state, achievement->Id), achievement);
            }
        }),
        "AchievementsModule");
}

}  // namespace

void AchievementsModule::ReportProgress(AchievementType type) {
    Report(type, [](const GameState& state, const std::string& id) {
        return state.GetAchievementProgress(id) + 1;
    });
}

void AchievementsModule::ReportProgress(AchievementType type, int progress) {
    Report(type, [progress](const GameState&, const std::string&) { return progress; });
}

}  // namespace Vexo
