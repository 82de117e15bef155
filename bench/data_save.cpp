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
#include "game/Models/GameState.h"
#include "game/Models/SerializableDateTime.h"
#include "support/TempFolder.h"

namespace {

using Vexo::AchievementData;
using Vexo::GameLevel;
using Vexo::GameState;
using Vexo::SerializableDateTime;

// The game's own state record, filled to the size of a long-time player's.
std::shared_ptr<GameState> MakeState() {
    auto state = std::make_shared<GameState>();
    const auto played = Vexo::Engine::DateTime::FromParts(2026, 3, 7, 14, 5, 9);
    for (int i = 1; i <= 2000; ++i) {
        auto level = std::make_shared<GameLevel>();
        level->Id = "level_" + std::to_string(i);
        level->BestScore = 1000 + i * 7;
        // Wraps to stay within 0 to 100: level 100 gets 100, level 101 gets 0 and level 2000 gets
        // 81.
        level->BestPercent = i % 101;
        level->BestVexo = i % 3 == 0;
        level->ClaimedReward = true;
        level->missionStep = i % 3;
        level->LastTimePlayed = SerializableDateTime(played);
        // The move leaves the local pointer empty, which is fine because each pass makes its own
        // level.
        state->CompletedLevels.push_back(std::move(level));
    }
    for (int i = 0; i < 200; ++i) {
        auto achievement = std::make_shared<AchievementData>();
        achievement->id = "exploit_" + std::to_string(i);
        achievement->progress = i * 3;
        achievement->isAchieved = i % 2 == 0;
        state->achievementDatas.push_back(std::move(achievement));
    }
    // One hundred entries but only 26 different names, since the letter wraps after Z1 and the
    // digit is fixed.
    for (int i = 0; i < 100; ++i)
        state->OpenChestWorlds.push_back(std::string(1, static_cast<char>('A' + i % 26)) + "1");
    state->UserData.VexoId = "6f1c0e4a-58a2-4b64-8f2f-2b7b8f3cc9a1";
    return state;
}

// Serializes one unchanging state over and over, so the size kept from the last pass holds for all
// of them. Releasing the text is part of each timed pass.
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
        // Reads into the same shared pointer type that was written, with the same field-style
        // flag; the two must agree. Every pass builds a complete new state and frees it before the
        // next, so both costs are in the figure.
        auto state = Vexo::Engine::Json::Deserialize<std::shared_ptr<GameState>>(text, true);
        benchmark::DoNotOptimize(state);
    }
}
BENCHMARK(FieldStyleRead)->Unit(benchmark::kMicrosecond);

void SaveAndFlush(benchmark::State& bench) {
    // Declared before everything that uses it, so the folder object outlives the store opened
    // inside it.
    Vexo::Testing::TempFolder folder;
    Vexo::Services::Register<Vexo::IJsonService>(std::make_shared<Vexo::JsonService>());
    Vexo::Engine::Preferences::Open(folder / "prefs.db");
    Vexo::PreferencesSaveSystem saves;
    auto state = MakeState();
    for (auto _ : bench) {
        ++state->Bombs;  // a real change each time
        // Result() is taken at once, with no scheduler tick in between, so the timed pass covers
        // the save call from start to outcome. The Flushed durability is what brings the flush
        // into the figure.
        const bool saved =
            saves.SaveAsync("GameState", state, Vexo::ISaveSystem::Durability::Flushed).Result();
        if (!saved) bench.SkipWithError("save failed");
    }
    // Closes the store after the loop, outside the measure, and before the folder object is
    // destroyed at the end of the function.
    Vexo::Engine::Preferences::Close();
}
BENCHMARK(SaveAndFlush)->Unit(benchmark::kMicrosecond);

}  // namespace
