// The world map at 1080 x 1920. The camera: one frame of its input handling, movement and
// clamping (a finger coasting after a pan, inside a map of two worlds). The frame: the map as
// the game starts it (the boot in-process, fresh saves, the shipped universe of two worlds of
// 20 levels), updated, laid out and drawn into the off-screen surface next to a bare clear of
// the same surface; Steady: the map left alone; Busy: the camera pans every frame. Run by hand:
// build/bench_world_map
#include <benchmark/benchmark.h>

#include <memory>

#include "FrameBench.h"
#include "engine/async/Scheduler.h"
#include "engine/audio/SimulatedAudio.h"
#include "engine/input/TouchInput.h"
#include "engine/log/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/time/Clock.h"
#include "engine/world2d/Camera.h"
#include "game/Framework/Services.h"
#include "game/Framework/View.h"
#include "game/PreStartup.h"
#include "game/Startup.h"
#include "game/UI/WorldMap2D/MapCameraControl.h"
#include "support/SceneHarness.h"
#include "support/TempFolder.h"

using namespace Vexo;

namespace {

class BenchView final : public Engine::TemplateComponent<BenchView, View> {
public:
    static constexpr std::string_view Name = "BenchMapView";
    BenchView() = default;
    BenchView(const BenchView&) = default;
};

void BM_MapCameraStep(benchmark::State& state) {
    Engine::Screen::SetSize(1080, 1920);
    auto clock = std::make_shared<Engine::VirtualClock>();
    Engine::Time::Install(clock);
    clock->Step(1.0 / 30.0);
    auto& root = Engine::SceneObject::Create("Map");
    auto& view = root.AddComponent<BenchView>();
    view.SetIsValid(true);
    auto& cameraObject = Engine::SceneObject::Create("Camera", &root);
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    auto& control = cameraObject.AddComponent<MapCameraControl>();
    auto config = std::make_shared<MapCameraConfig>();
    config->move = {0.999f, 0.0f, 60.0f};  // it coasts for ever: every frame moves and clamps
    config->zoom = {2.0f, 60.0f, 7.0f, 4.0f};
    config->clamp = {40};
    control.config = config;
    control.map = std::make_shared<MapViewPixelConfig>();
    control.targetCamera = &camera;
    control.moveBufferSize = 4;
    Engine::TouchInput touches;
    control.SetTouchSource(&touches);
    control.SetParentView(&view);
    control.InitForWorlds(2);
    control.MoveInstantly({0.0f, 3.0f, 0.0f});
    // A pan, then the finger lifts.
    touches.FingerDown(1, {540.0f, 960.0f});
    touches.NextFrame();
    control.Update();
    for (int i = 1; i <= 6; ++i) {
        touches.FingerMove(1, {540.0f + 3.0f * static_cast<float>(i), 960.0f});
        touches.NextFrame();
        control.Update();
    }
    touches.FingerUp(1, {558.0f, 960.0f});
    touches.NextFrame();
    control.Update();
    touches.NextFrame();
    int frames = 0;
    for (auto _ : state) {
        control.Update();
        // Back the other way now and then, so that the clamp does not hold it still.
        if (++frames % 2000 == 0) control.MoveInstantly({0.0f, 3.0f, 0.0f});
        benchmark::DoNotOptimize(control.GetCameraPosition());
    }
    Engine::SceneObject::Destroy(root);
    Engine::Time::Install(nullptr);
}
BENCHMARK(BM_MapCameraStep);

// The boot up to the end of the start-up, then the map of the first universe, as a script's
// `start WorldMapController` opens it; the map's camera, or none and why.
MapCameraControl* OpenMap(Testing::SceneHarness& harness, Engine::LogCapture& log, const char*& why) {
    Startup::RegisterTemplateTypes();
    BuildScenes::Load(BuildScenes::Boot);
    why = "the start-up did not end";
    if (!harness.Time().RunUntil([&] { return log.Contains("[Startup] InitServices elapsed="); }, 600))
        return nullptr;
    why = "no CustomStartup";
    Engine::SceneObject* object = harness.Find(CustomStartup::Name);
    CustomStartup* startup = object != nullptr ? object->GetComponent<CustomStartup>() : nullptr;
    if (startup == nullptr) return nullptr;
    startup->Stop();
    startup->controllerType = "WorldMapController";
    startup->universeIndex = 0;
    startup->universeStart = u'A';
    startup->universeEnd = u'Z';
    why = "the map's controller did not start";
    auto run = startup->Run();
    if (run.IsFaulted()) return nullptr;
    Async::Forget(std::move(run), "bench");
    harness.Frames(90);  // the map built, the camera at rest on the portrait
    // The first entry explains the chests; the player closes it and has the map.
    why = "the chests' explanation did not close";
    if (!harness.Time().RunUntil([&] { return harness.Find("ChestExplainView/Window/Back") != nullptr; },
                                 300) ||
        !harness.Tap("ChestExplainView/Window/Back"))
        return nullptr;
    harness.Frames(40);
    why = "no map camera";
    Engine::SceneObject* camera = harness.Find("WorldMapView/Camera");
    return camera != nullptr ? camera->GetComponent<MapCameraControl>() : nullptr;
}

void RunMapFrames(benchmark::State& state, bool pan) {
    Services::Clear();
    Engine::Audio::Install(std::make_shared<Engine::SimulatedAudio>());
    {
        Testing::TempFolder folder{true};
        Engine::Preferences::Open(folder.Path() / "preferences.db");
        Engine::LogCapture log;
        Testing::SceneHarness harness;
        const char* why = "";
        if (MapCameraControl* camera = OpenMap(harness, log, why)) {
            const Engine::Vector3 rest = camera->GetCameraPosition();
            Bench::TimeSteps(state, harness.Renderer(), [&, step = 0]() mutable {
                if (pan) {
                    step = (step + 1) % 120;
                    const float y = static_cast<float>(step < 60 ? step : 120 - step) * 0.05f;
                    camera->MoveInstantly({rest.x, rest.y + y, rest.z});
                }
                harness.Frames(1);
                harness.Render();
            });
        } else {
            state.SkipWithError(why);
        }
        Engine::Scheduler::Main().CancelAll();
        Engine::SceneManager::Main().Reset();
        Engine::Preferences::Close();
    }
    Engine::Audio::Install(nullptr);
    Services::Clear();
}

void BM_MapFrameSteady(benchmark::State& state) {
    RunMapFrames(state, false);
}
void BM_MapFrameBusy(benchmark::State& state) {
    RunMapFrames(state, true);
}
BENCHMARK(BM_MapFrameSteady)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MapFrameBusy)->Unit(benchmark::kMillisecond);

}  // namespace
