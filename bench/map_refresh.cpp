// One refresh of the world map after a save, as the map does on every progress sync: the
// save, then the level statuses, the markers, the chests and the roads of the shipped two
// worlds of 20 levels redrawn from it. The whole game runs in-process on the off-screen
// renderer, booted to the map. Run by hand: build/bench_map_refresh
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "engine/async/Scheduler.h"
#include "engine/audio/SimulatedAudio.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "game/Backend/Backend.h"
#include "game/Framework/GameState/IGameStateProvider.h"
#include "game/Framework/Services.h"
#include "game/Models/GameLevel.h"
#include "game/Models/GameState.h"
#include "game/PreStartup.h"
#include "game/Startup.h"
#include "game/UI/WorldMap2D/WorldMapView.h"
#include "support/SceneHarness.h"
#include "support/TempFolder.h"

using namespace Vexo;

namespace {

void BM_MapRefreshAfterASave(benchmark::State& state) {
    Testing::TempFolder folder(true);
    Engine::LogCapture quiet;
    Testing::SceneHarness harness(Testing::SceneHarness::Options{1080, 1920, {}});
    Services::Clear();
    Backend::ResetCalls();
    Engine::Audio::Install(std::make_shared<Engine::SimulatedAudio>());
    Engine::Preferences::Open(folder / "preferences.db");
    Startup::RegisterTemplateTypes();
    BuildScenes::Load(BuildScenes::Boot);
    const auto shown = [&](std::string_view path) {
        const auto* object = harness.Find(path);
        return object != nullptr && object->ActiveInHierarchy();
    };
    // The map as a player reaches it: the main menu's Play, the interstitial closed, the first
    // part of universe selection, then the chests' explanation of the first entry.
    const auto tapWhenShown = [&](std::string_view path, int frames) {
        if (!harness.Time().RunUntil([&] { return shown(path); }, frames)) return false;
        harness.Frames(60);
        return harness.Tap(path);
    };
    if (!tapWhenShown("MainMenuView/Play", 900) || !tapWhenShown("DesktopAdView/Close", 600) ||
        !tapWhenShown("UniverseView/Parts/Part1", 300) ||
        !harness.Time().RunUntil([&] { return shown("ChestExplainView"); }, 900)) {
        state.SkipWithError("the map did not come up");
        return;
    }
    harness.Tap("ChestExplainView/Window/Back");
    harness.Frames(60);
    auto* object = harness.Find("WorldMapView");
    auto* map = object != nullptr ? object->GetComponent<WorldMapView>() : nullptr;
    if (map == nullptr) {
        state.SkipWithError("no map view");
        return;
    }
    const auto provider = Services::GetService<IGameStateProvider>();
    int percent = 50;
    double frames = 0;
    for (auto _ : state) {
        // Level 8's best moves each time, so every status is computed again.
        percent = percent == 50 ? 60 : 50;
        auto save = provider->ModifyStateAsync([percent](GameState& saved) {
            auto level = saved.GetLevel("level_8");
            if (!level) {
                level = std::make_shared<GameLevel>();
                level->Id = "level_8";
                saved.CompletedLevels.push_back(level);
            }
            level->BestPercent = percent;
            saved.ClearCache();
        });
        while (!save.IsCompleted()) harness.Time().Frame();
        auto load = provider->LoadStateAsync();
        while (!load.IsCompleted()) harness.Time().Frame();
        auto refresh = map->UpdateView(load.Result());
        while (!refresh.IsCompleted()) {
            harness.Time().Frame();
            ++frames;
        }
    }
    state.counters["frames_per_refresh"] = frames / static_cast<double>(state.iterations());
    Engine::Scheduler::Main().CancelAll();
    Engine::SceneManager::Main().Reset();
    Engine::Preferences::Close();
    Engine::Audio::Install(nullptr);
    Services::Clear();
}
BENCHMARK(BM_MapRefreshAfterASave)->Unit(benchmark::kMillisecond);

}  // namespace
