/*
 * Works out how long the next mission step stays closed. ForCurrentMission gathers the saved entry
 * and the configured wait once; Facts::Remaining can then be asked repeatedly, each time against
 * the current UTC time, and CountdownText formats the result.
 */
#include "game/UI/Views/MissionWait.h"

#include <fmt/format.h>

#include "engine/time/Clock.h"
#include "game/Configs/GameplayConfig/IGameplayConfig.h"
#include "game/Configs/GameplayConfig/IGameplayConfigProvider.h"
#include "game/Framework/GameState/IGameStateProvider.h"
#include "game/Framework/Services.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Models/GameLevel.h"
#include "game/Models/GameState.h"
#include "game/Models/Level.h"
#include "game/Models/LevelSharedData.h"

namespace Vexo {

Engine::TimeSpan MissionWait::Facts::Remaining() const {
    return MissionWait::Remaining(entry.get(), wait, Engine::Time::Clock().UtcNow());
}

Task<MissionWait::Facts> MissionWait::ForCurrentMission() {
    auto loadState = Services::GetService<IGameStateProvider>()->LoadStateAsync();
    const auto state = co_await loadState;
    auto loadConfig = Services::GetService<IGameplayConfigProvider>()->GetAsync();
    const auto config = co_await loadConfig;
    Facts facts;
    const auto level = SharedData::Get<LevelSharedData>()->CurrentLevel;
    // With no current level `entry` stays null, which Remaining turns into no wait at all.
    if (level) facts.entry = state->GetLevel(level->Id);
    facts.wait = config->Rules().TimeToWaitMissionsTimeSpan();
    co_return facts;
}

Engine::TimeSpan MissionWait::Remaining(const GameLevel* entry, Engine::TimeSpan wait, Engine::DateTime now) {
    if (entry == nullptr) return {};
    const Engine::DateTime last = entry->LastTimePlayed.Value();
    // Dates are ticks from year 1, so their difference and a wait of days stay in range.
    const std::int64_t left = (last.Ticks - now.Ticks) + wait.Ticks;
    // Played 10 h ago with a wait of 24 h leaves 14 h; played 30 h ago gives -6 h, cut to zero.
    return Engine::TimeSpan::FromTicks(left > 0 ? left : 0);
}

std::string MissionWait::CountdownText(Engine::TimeSpan remaining) {
    // Fractions are dropped, so the last part-second reads 00:00:00 while some wait is left. 90061
    // s gives 25:01:01, as hours do not wrap at 24.
    const std::int64_t seconds = remaining.Ticks > 0 ? remaining.Ticks / Engine::TimeSpan::TicksPerSecond : 0;
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, (seconds / 60) % 60, seconds % 60);
}

}  // namespace Vexo
