// The world map's camera: one frame of its input handling, movement and clamping (a finger
// coasting after a pan, inside a map of two worlds on a 1080 x 1920 screen). Run by hand:
// build/bench_world_map
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/input/TouchInput.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/time/Clock.h"
#include "engine/world2d/Camera.h"
#include "game/Framework/View.h"
#include "game/UI/WorldMap2D/MapCameraControl.h"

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

}  // namespace
