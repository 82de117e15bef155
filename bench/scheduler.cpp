// Cost of the main-loop scheduler with many waiting coroutines.
#include "engine/async/Scheduler.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/time/Clock.h"

namespace {

using namespace Vexo;
using Engine::Scheduler;

// A virtual clock and the main scheduler for one benchmark; what is still waiting at the end
// is cancelled and ended.
struct Frames {
    std::shared_ptr<Engine::VirtualClock> clock = std::make_shared<Engine::VirtualClock>();
    Scheduler& scheduler = Scheduler::Main();
    CancellationSource stop;

    Frames() {
        Engine::Time::Install(clock);
        scheduler.AdoptCurrentThread();
    }
    ~Frames() {
        stop.Cancel();
        scheduler.Tick();
        Engine::Time::Install(nullptr);
    }
    void Run() {
        clock->Step(1.0 / 30.0);
        scheduler.Tick();
    }
};

// Waits for the next frame again and again until stopped.
Task<void> EveryFrame(CancellationToken token, std::int64_t* resumes) {
    for (;;) {
        co_await Async::NextFrame(token);
        ++*resumes;
    }
}

// 10,000 coroutines each resumed once a frame: the time per resumption is a frame's tick
// divided by the number of coroutines.
void BM_ResumeEveryWaiter(benchmark::State& state) {
    const int waiting = static_cast<int>(state.range(0));
    Frames frames;
    std::int64_t resumes = 0;
    std::vector<Task<void>> tasks;
    tasks.reserve(waiting);
    for (int i = 0; i < waiting; ++i) tasks.push_back(EveryFrame(frames.stop.Token(), &resumes));

    for (auto _ : state) frames.Run();
    state.SetItemsProcessed(resumes);
    state.counters["ns_per_resume"] = benchmark::Counter(
        static_cast<double>(resumes), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ResumeEveryWaiter)->Arg(10000);

// Waits `frames` frames again and again; one of 10,000 such coroutines is due each frame.
Task<void> EveryNthFrame(int first, int period, CancellationToken token, std::int64_t* resumes) {
    co_await Async::DelayFrames(first, token);
    for (;;) {
        ++*resumes;
        co_await Async::DelayFrames(period, token);
    }
}

// 10,000 coroutines waiting on frame counts, one of them due each frame: the frame costs one
// resumption, whatever the number waiting.
void BM_ResumeOneOfManyWaiting(benchmark::State& state) {
    const int waiting = static_cast<int>(state.range(0));
    Frames frames;
    std::int64_t resumes = 0;
    std::vector<Task<void>> tasks;
    tasks.reserve(waiting);
    for (int i = 0; i < waiting; ++i)
        tasks.push_back(EveryNthFrame(i + 1, waiting, frames.stop.Token(), &resumes));

    for (auto _ : state) frames.Run();
    state.SetItemsProcessed(resumes);
    state.counters["ns_per_resume"] = benchmark::Counter(
        static_cast<double>(resumes), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ResumeOneOfManyWaiting)->Arg(10000);

// 10,000 coroutines wait on conditions and one of them comes true each frame: the frame pays
// for testing every condition once plus the one resumption.
void BM_ResumeOneOfManyConditions(benchmark::State& state) {
    const int waiting = static_cast<int>(state.range(0));
    Frames frames;
    std::vector<char> ready(waiting, 0);
    std::vector<Task<void>> tasks;
    tasks.reserve(waiting);
    for (int i = 0; i < waiting; ++i) {
        tasks.push_back(Async::WaitUntil([flag = &ready[i]] { return *flag != 0; }, frames.stop.Token()));
    }
    int next = 0;
    std::int64_t resumed = 0;
    for (auto _ : state) {
        ready[next] = 1;
        frames.Run();
        ++resumed;
        // Keep 10,000 waiting: the one that finished waits again.
        ready[next] = 0;
        tasks[next] = Async::WaitUntil([flag = &ready[next]] { return *flag != 0; }, frames.stop.Token());
        next = (next + 1) % waiting;
    }
    state.SetItemsProcessed(resumed);
}
BENCHMARK(BM_ResumeOneOfManyConditions)->Arg(10000);

}  // namespace
