// The preferences popup re-arms the watchers of its four sub-pages every frame: the old
// watcher source is cancelled and released, a new one starts the four waits again. One frame
// of the scheduler and the tweens with the popup up, next to the same frame without it; the
// difference is the re-arm. After the run the counters give the watchers still waiting on the
// entries and the per-frame sources not yet released (the goal: under 20 us a frame, at most
// 8 live sources after 10,000 frames). Run by hand: build/bench_preferences_watchers
#include <benchmark/benchmark.h>

#include <memory>
#include <mutex>

#include "engine/async/Cancellation.h"
#include "game/Framework/Sound/ISoundSystem.h"
#include "game/Startup.h"
#include "game/UI/Views/PreferencesView.h"
#include "support/RecordingServices.h"
#include "support/SceneHarness.h"
#include "support/StateServices.h"

using namespace Vexo;

namespace {

// The sources linked to `token` and not released yet: each keeps one callback on it.
std::size_t LiveChildren(const CancellationToken& token) {
    auto* state = const_cast<Engine::detail::CancellationState*>(
        static_cast<const Engine::detail::CancellationState*>(token.Identity()));
    if (state == nullptr) return 0;
    std::lock_guard lock(state->mutex);
    return state->callbacks.size();
}

struct Screen {
    Screen() {
        Startup::RegisterTemplateTypes();
        services.RegisterStateProvider();
        Services::Register<ILocalizationService>(std::make_shared<Testing::RecordingLocalization>());
        Services::Register<ISoundSystem>(std::make_shared<Testing::RecordingSoundSystem>());
    }
    Testing::StateServices services;
    Testing::SceneHarness harness{Testing::SceneHarness::Options{540, 960, {}}};
};

void BM_FrameWithoutPopup(benchmark::State& state) {
    Screen screen;
    screen.harness.Frames(30);
    for (auto _ : state) screen.harness.Time().Frame();
}

void BM_FrameWithPreferences(benchmark::State& state) {
    Screen screen;
    auto view = screen.harness.Spawn<PreferencesView>();
    if (!view) {
        state.SkipWithError("the preferences did not spawn");
        return;
    }
    screen.harness.Frames(30);
    for (auto _ : state) screen.harness.Time().Frame();
    screen.harness.Frames(10000);
    std::size_t watchers = 0;
    for (auto* sub : view->GetSubMenus()) watchers += sub->menu->OnClick.Count();
    state.counters["watchers_after_10000"] = static_cast<double>(watchers);
    state.counters["live_sources_after_10000"] = static_cast<double>(LiveChildren(view->LoopToken()));
    view->Dispose();
    screen.harness.Frames(5);
}

BENCHMARK(BM_FrameWithoutPopup)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithPreferences)->Unit(benchmark::kMicrosecond);

}  // namespace
