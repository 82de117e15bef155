// Cost of starting and stopping a controller through the ControllerRunner.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/async/Scheduler.h"
#include "engine/time/Clock.h"
#include "game/Framework/Controller/Controller.h"

namespace {

using namespace Vexo;

class InstantPopup : public Controller<InstantPopup, bool> {
public:
    Task<void> RunAsync(CancellationToken) override {
        SetResult(true);
        co_return;
    }
};

class WaitingPopup : public Controller<WaitingPopup> {
public:
    Task<void> RunAsync(CancellationToken token) override { co_await Async::NextFrame(token); }
};

// A whole run of a controller that completes at once: register, run, read Result, clean up.
void BM_StartCompletingController(benchmark::State& state) {
    InstantPopup::GetOrCreate();
    for (auto _ : state) {
        auto run = InstantPopup::StartAsync();
        benchmark::DoNotOptimize(run.Result());
    }
}
BENCHMARK(BM_StartCompletingController);

// Start a controller that waits, stop it, and let the frame end the cancelled run.
void BM_StartStopWaitingController(benchmark::State& state) {
    auto clock = std::make_shared<Engine::VirtualClock>();
    Engine::Time::Install(clock);
    auto& scheduler = Engine::Scheduler::Main();
    scheduler.AdoptCurrentThread();
    WaitingPopup::GetOrCreate();
    for (auto _ : state) {
        auto run = WaitingPopup::StartAsync();
        WaitingPopup::Stop();
        scheduler.Tick();
        benchmark::DoNotOptimize(run.IsCompleted());
    }
    Engine::Time::Install(nullptr);
}
BENCHMARK(BM_StartStopWaitingController);

}  // namespace
