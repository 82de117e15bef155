// Frames of the loading screen as the game shows it (its view template from the catalogue) at
// 1080 x 1920 on the off-screen renderer, each next to a bare clear of the same surface.
// Steady: the bar fills a little each frame. Busy: a popup slides in over it. Whole: the same
// painted whole every frame. Run by hand: build/bench_loading_frame
#include <benchmark/benchmark.h>

#include "FrameBench.h"
#include "game/Loading/LoadingView.h"
#include "game/Startup.h"
#include "support/SceneHarness.h"

namespace {

using namespace Vexo;

void Run(benchmark::State& state, bool whole, bool popup) {
    Testing::SceneHarness harness;
    Startup::RegisterTemplateTypes();
    auto view = harness.Spawn<LoadingView>();
    if (!view) {
        state.SkipWithError("the loading view did not spawn");
        return;
    }
    LoadingView* loading = view.Get();
    loading->SubscribeView();
    harness.Renderer().SetFullRedraw(whole);
    std::function<void()> change = [loading, value = 0.0f]() mutable {
        value = value >= 1.0f ? 0.0f : value + 0.002f;
        loading->Report(value);
    };
    if (popup) {
        auto slide = Bench::SlideIn(Bench::BuildPopup(100), 40.0f);
        change = [slide, fill = change] {
            fill();
            slide();
        };
    }
    Bench::TimeFrames(state, harness.Renderer(), change);
}

void BM_LoadingFrameSteady(benchmark::State& state) {
    Run(state, false, false);
}
void BM_LoadingFrameBusy(benchmark::State& state) {
    Run(state, false, true);
}
void BM_LoadingFrameWhole(benchmark::State& state) {
    Run(state, true, false);
}
void BM_LoadingFrameBusyWhole(benchmark::State& state) {
    Run(state, true, true);
}
BENCHMARK(BM_LoadingFrameSteady)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadingFrameBusy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadingFrameWhole)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadingFrameBusyWhole)->Unit(benchmark::kMillisecond);

}  // namespace
