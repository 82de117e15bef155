// The world map's redraw: the status of every level, chest and world of a 50-world catalogue
// of 20 levels each, with 600 levels played. Warm is a redraw between two changes (the cached
// answers); cold is the first redraw after a change of progress.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "game/AppConfig/IAppConfigProvider.h"
#include "game/Framework/Services.h"
#include "game/Framework/SharedData/SharedDataProvider.h"
#include "game/Models/AppConfig.h"
#include "game/Models/GameState.h"
#include "game/Models/LevelNumHelper.h"

namespace {

using namespace Vexo;

class LoadedCatalogue final : public IAppConfigProvider {
public:
    // Shares the config with Map instead of copying it, so worlds added after registration are
    // seen through the provider too.
    explicit LoadedCatalogue(std::shared_ptr<AppConfig> config) : config_(std::move(config)) {}
    Task<> InitAsync() override { return {}; }
    std::shared_ptr<AppConfig> GetAppConfig() const override { return config_; }

private:
    std::shared_ptr<AppConfig> config_;
};

struct Map {
    Map() : config(std::make_shared<AppConfig>()) {
        Services::Register<ISharedDataProvider>(std::make_shared<SharedDataProvider>());
        Services::Register<IAppConfigProvider>(std::make_shared<LoadedCatalogue>(config));
        int num = 1;
        for (int w = 0; w < 50; ++w) {
            auto world = std::make_shared<World>();
            // The letter cycles and the digit counts the cycles, which keeps ids unique: world 0
            // is A1, 25 is Z1, 26 is A2 and 49 is X2.
            world->Id = std::string(1, static_cast<char>('A' + w % 26)) + std::to_string(w / 26 + 1);
            for (int l = 0; l < 20; ++l, ++num) {
                auto level = std::make_shared<Level>();
                level->Id = LevelNumHelper::CreateLevelId(num);
                world->Levels.push_back(level);
                // Levels are numbered on across worlds, so the first 30 worlds are fully played
                // and the last 20 untouched. The third argument varies from 40 to 100 and every
                // seventh level passes true, which mixes the stored results.
                if (num <= 600) state.CompleteLevel(level->Id, 100, 40 + num % 61, num % 7 == 0);
            }
            config->Worlds.push_back(world);
        }
    }

    void Redraw(benchmark::State& bench) {
        for (const auto& world : config->GetAllWorlds()) {
            benchmark::DoNotOptimize(state.GetGameWorldStatus(world->Id));
            benchmark::DoNotOptimize(state.GetChestStatus(world->Id));
            for (const auto& level : world->Levels) benchmark::DoNotOptimize(state.GetLevelStatus(level->Id));
        }
        // Per world 20 levels, one chest and the world itself, 1100 in all. The figures are
        // written out, so they must follow the loop bounds in the constructor.
        bench.counters["statuses"] = 50 * 22;
    }

    std::shared_ptr<AppConfig> config;
    GameState state;
};

void BM_MapRedrawWarm(benchmark::State& bench) {
    Map map;
    // Fills the cache before timing starts; otherwise the first iteration would be a cold one.
    map.Redraw(bench);
    for (auto _ : bench) map.Redraw(bench);
}
BENCHMARK(BM_MapRedrawWarm);

void BM_MapRedrawAfterAChange(benchmark::State& bench) {
    Map map;
    for (auto _ : bench) {
        // Inside the timed loop, so the clearing is part of the measured cost. Without it only the
        // first iteration would be cold.
        map.state.ClearCache();
        map.Redraw(bench);
    }
}
BENCHMARK(BM_MapRedrawAfterAChange);

}  // namespace
