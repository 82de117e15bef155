// The cost of saving the player's state: a field-style write and read of a game-state-sized
// record (2,000 level entries, 200 achievements), and one save plus flush through the
// preference store on disk.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/Framework/SaveSystem/PreferencesSaveSystem.h"
#include "game/Framework/Services.h"
#include "game/JSON/JsonService.h"
#include "game/Models/SerializableDateTime.h"
#include "support/TempFolder.h"

namespace {

using Vexo::SerializableDateTime;
using Vexo::Engine::Field;

// The shape of the saved game state, field for field.
struct GameLevel {
    std::string Id;
    int BestScore = 0;
    int BestPercent = 0;
    bool BestVexo = false;
    bool ClaimedReward = false;
    int missionStep = 0;
    SerializableDateTime LastTimePlayed;
    static constexpr auto Fields() {
        return std::make_tuple(
            Field("Id", &GameLevel::Id), Field("BestScore", &GameLevel::BestScore),
            Field("BestPercent", &GameLevel::BestPercent), Field("BestVexo", &GameLevel::BestVexo),
            Field("ClaimedReward", &GameLevel::ClaimedReward), Field("missionStep", &GameLevel::missionStep),
            Field("LastTimePlayed", &GameLevel::LastTimePlayed));
    }
};

struct AchievementData {
    std::string id;
    int progress = 0;
    bool isAchieved = false;
    static constexpr auto Fields() {
        return std::make_tuple(Field("id", &AchievementData::id),
                               Field("progress", &AchievementData::progress),
                               Field("isAchieved", &AchievementData::isAchieved));
    }
};

struct DateTimeTimer {
    SerializableDateTime startTime;
    float duration = 0;
    static constexpr auto Fields() {
        return std::make_tuple(Field("startTime", &DateTimeTimer::startTime),
                               Field("duration", &DateTimeTimer::duration));
    }
};

struct UserData {
    std::string VexoId, FacebookId;
    bool iosAppTrackingPopupShown = false, iosRejectedAppTracking = false;
    static constexpr auto Fields() {
        return std::make_tuple(Field("VexoId", &UserData::VexoId), Field("FacebookId", &UserData::FacebookId),
                               Field("iosAppTrackingPopupShown", &UserData::iosAppTrackingPopupShown),
                               Field("iosRejectedAppTracking", &UserData::iosRejectedAppTracking));
    }
};

struct GamePreferences {
    bool MusicEnabled = true, SoundFxEnabled = true, NotificationsEnable = true, TutorialEnable = true;
    static constexpr auto Fields() {
        return std::make_tuple(Field("MusicEnabled", &GamePreferences::MusicEnabled),
                               Field("SoundFxEnabled", &GamePreferences::SoundFxEnabled),
                               Field("NotificationsEnable", &GamePreferences::NotificationsEnable),
                               Field("TutorialEnable", &GamePreferences::TutorialEnable));
    }
};

struct GameState {
    std::vector<GameLevel> CompletedLevels;
    std::vector<std::string> OpenChestWorlds;
    int questions = 0;
    std::vector<AchievementData> achievementDatas;
    DateTimeTimer QuestionsTimer;
    int Bombs = 0, Letters = 0, Definitions = 0;
    bool WasShownChestExplanation = false, WasShownRateApp = false, IsMergedWithLegacySaves = false,
         IsSyncNotificationShown = false, IsGameStarted = false;
    UserData User;
    GamePreferences Preferences;
    static constexpr auto Fields() {
        return std::make_tuple(
            Field("CompletedLevels", &GameState::CompletedLevels),
            Field("OpenChestWorlds", &GameState::OpenChestWorlds), Field("questions", &GameState::questions),
            Field("achievementDatas", &GameState::achievementDatas),
            Field("QuestionsTimer", &GameState::QuestionsTimer), Field("Bombs", &GameState::Bombs),
            Field("Letters", &GameState::Letters), Field("Definitions", &GameState::Definitions),
            Field("WasShownChestExplanation", &GameState::WasShownChestExplanation),
            Field("WasShownRateApp", &GameState::WasShownRateApp),
            Field("IsMergedWithLegacySaves", &GameState::IsMergedWithLegacySaves),
            Field("IsSyncNotificationShown", &GameState::IsSyncNotificationShown),
            Field("IsGameStarted", &GameState::IsGameStarted), Field("UserData", &GameState::User),
            Field("GamePreferences", &GameState::Preferences));
    }
};

std::shared_ptr<GameState> MakeState() {
    auto state = std::make_shared<GameState>();
    const auto played = Vexo::Engine::DateTime::FromParts(2026, 3, 7, 14, 5, 9);
    for (int i = 1; i <= 2000; ++i) {
        state->CompletedLevels.push_back({"level_" + std::to_string(i), 1000 + i * 7, i % 101, i % 3 == 0,
                                          true, i % 3, SerializableDateTime(played)});
    }
    for (int i = 0; i < 200; ++i)
        state->achievementDatas.push_back({"exploit_" + std::to_string(i), i * 3, i % 2 == 0});
    for (int i = 0; i < 100; ++i)
        state->OpenChestWorlds.push_back(std::string(1, static_cast<char>('A' + i % 26)) + "1");
    state->questions = 42;
    state->QuestionsTimer = {SerializableDateTime(played), 600.0f};
    state->User.VexoId = "6f1c0e4a-58a2-4b64-8f2f-2b7b8f3cc9a1";
    return state;
}

void FieldStyleWrite(benchmark::State& bench) {
    const auto state = MakeState();
    std::size_t bytes = 0;
    for (auto _ : bench) {
        std::string text = Vexo::Engine::Json::Serialize(state, true);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    bench.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(FieldStyleWrite)->Unit(benchmark::kMicrosecond);

void FieldStyleRead(benchmark::State& bench) {
    const std::string text = Vexo::Engine::Json::Serialize(MakeState(), true);
    for (auto _ : bench) {
        auto state = Vexo::Engine::Json::Deserialize<std::shared_ptr<GameState>>(text, true);
        benchmark::DoNotOptimize(state);
    }
}
BENCHMARK(FieldStyleRead)->Unit(benchmark::kMicrosecond);

void SaveAndFlush(benchmark::State& bench) {
    Vexo::Testing::TempFolder folder;
    Vexo::Services::Register<Vexo::IJsonService>(std::make_shared<Vexo::JsonService>());
    Vexo::Engine::Preferences::Open(folder / "prefs.db");
    Vexo::PreferencesSaveSystem saves;
    auto state = MakeState();
    for (auto _ : bench) {
        ++state->questions;                                               // a real change each time
        const bool saved = saves.SaveAsync("GameState", state).Result();  // writes and flushes
        if (!saved) bench.SkipWithError("save failed");
    }
    Vexo::Engine::Preferences::Close();
}
BENCHMARK(SaveAndFlush)->Unit(benchmark::kMicrosecond);

}  // namespace
