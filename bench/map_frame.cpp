// Frames of the world map as the game shows it: the app booted in-process on the off-screen
// renderer at 1080 x 1920 with fresh saves, the map screen of the first universe with both its
// worlds, the camera on the border between them and the free-question countdown running. Each
// stands next to a bare clear of the same surface. Steady: the map as it runs, its countdown
// ticking once a second. Busy: a popup slides in over it. Whole: the steady frame painted
// whole. Run by hand: build/bench_map_frame
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <optional>

#include "FrameBench.h"
#include "engine/async/Scheduler.h"
#include "engine/audio/SimulatedAudio.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "game/Backend/Backend.h"
#include "game/Framework/GameState/IGameStateProvider.h"
#include "game/Framework/Services.h"
#include "game/Models/GameState.h"
#include "game/PreStartup.h"
#include "game/Startup.h"
#include "game/Startup/ScriptRunner.h"
#include "game/UI/WorldMap2D/MapCameraControl.h"
#include "support/SceneHarness.h"
#include "support/TempFolder.h"

using namespace Vexo;

namespace {

// The booted game on the map screen; Up() says whether it got there.
class MapScreen {
public:
    MapScreen() {
        Services::Clear();
        Backend::ResetCalls();
        Engine::Audio::Install(std::make_shared<Engine::SimulatedAudio>());
        Engine::Preferences::Open(folder_ / "preferences.db");
        Startup::RegisterTemplateTypes();
        up_ = Boot();
    }
    ~MapScreen() {
        Engine::Scheduler::Main().CancelAll();
        Engine::SceneManager::Main().Reset();
        Engine::Preferences::Close();
        Engine::Audio::Install(nullptr);
        Services::Clear();
    }
    MapScreen(const MapScreen&) = delete;
    MapScreen& operator=(const MapScreen&) = delete;

    bool Up() const { return up_; }
    Testing::SceneHarness& Harness() { return harness_; }

private:
    bool Boot() {
        std::optional<Engine::LogCapture> log(std::in_place);
        ScriptRunner::Host host;
        host.startupEnded = [&log] { return log->Contains("[Startup] InitServices elapsed="); };
        host.pointer = &harness_.Input();
        std::string error;
        // The first entry explains the chests; the player closes it and has the map.
        auto runner = ScriptRunner::Parse(
            "start WorldMapController\nwait-for ChestExplainView/Window/Back 300\n"
            "tap ChestExplainView/Window/Back\nframes 40\n",
            "bench", host, error);
        if (!runner) return false;
        BuildScenes::Load(BuildScenes::Boot);
        for (int frame = 0; frame < 3000 && runner->Update() == ScriptRunner::Status::Running; ++frame)
            harness_.Frames(1);
        if (runner->CurrentStatus() != ScriptRunner::Status::Done) return false;
        // No free question left: the refill's countdown runs on the map.
        auto state = Services::GetService<IGameStateProvider>();
        if (!state) return false;
        auto spend = state->ModifyStateAsync([](GameState& save) { save.SetQuestions(0); });
        if (!harness_.Time().RunUntilDone(spend, 30)) return false;
        auto* cameraObject = ScriptRunner::FindActive("WorldMapView");
        auto* camera =
            cameraObject != nullptr ? cameraObject->GetComponentInChildren<MapCameraControl>() : nullptr;
        if (camera == nullptr) return false;
        camera->MoveInstantly(camera->BoundsCentre());
        harness_.Frames(30);
        harness_.Render();
        return ScriptRunner::FindActive("WorldMapView/Canvas/QuestionsTimer/Label") != nullptr;
    }

    Testing::TempFolder folder_{true};
    Testing::SceneHarness harness_;
    bool up_ = false;
};

void Run(benchmark::State& state, bool whole, bool popup) {
    MapScreen screen;
    if (!screen.Up()) {
        state.SkipWithError("the map screen did not come up");
        return;
    }
    auto& harness = screen.Harness();
    harness.Renderer().SetFullRedraw(whole);
    std::function<void()> slide = [] {};
    if (popup) slide = Bench::SlideIn(Bench::BuildPopup(100), 40.0f);
    Bench::TimeSteps(state, harness.Renderer(), [&] {
        slide();
        harness.Frames(1);
        harness.Render();
    });
}

void BM_MapFrameSteady(benchmark::State& state) {
    Run(state, false, false);
}
void BM_MapFrameBusy(benchmark::State& state) {
    Run(state, false, true);
}
void BM_MapFrameWhole(benchmark::State& state) {
    Run(state, true, false);
}
BENCHMARK(BM_MapFrameSteady)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapFrameBusy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapFrameWhole)->Unit(benchmark::kMillisecond);

}  // namespace
