#pragma once

#include <condition_variable>
#include <coroutine>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/async/Task.h"

namespace Vexo::Engine {

// The main-loop scheduler. Every wait of the game (next frame, a condition, a delay) is an
// entry here that Tick tests once a frame; a wait whose token is cancelled ends with
// OperationCanceled at the next tick. Work posted from other threads runs at the start of the
// next tick. Only the main thread calls Tick.
class Scheduler {
public:
    enum class WaitKind : std::uint8_t { Frames, Until, While, ScaledDelay, RealtimeDelay };

    Scheduler();

    static Scheduler& Main();

    void Tick();

    // Queues `work` for the start of the next tick; safe from any thread.
    void Post(std::function<void()> work);

    // Ends every pending wait with OperationCanceled and drops posted work (shutdown and test
    // tear-down, so that no coroutine frame is left suspended).
    void CancelAll();

    bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }
    // Makes the calling thread the main thread (the application does this once at start).
    void AdoptCurrentThread() { mainThread_ = std::this_thread::get_id(); }

    std::size_t PendingWaits() const { return waits_.size() - finished_; }
    std::int64_t TickCount() const { return tick_; }

    Task<void> WaitFrames(std::int64_t frames, CancellationToken token);
    Task<void> WaitCondition(WaitKind kind, std::function<bool()> condition, CancellationToken token);
    Task<void> WaitSeconds(WaitKind kind, double seconds, CancellationToken token);

private:
    struct Wait {
        WaitKind kind = WaitKind::Frames;
        std::int64_t targetTick = 0;
        double deadline = 0.0;
        std::function<bool()> condition;
        CancellationToken token;
        std::shared_ptr<detail::TaskState<void>> state;
    };

    Task<void> Enqueue(Wait wait);
    bool IsReady(Wait& wait);
    void RunPosted();

    std::vector<Wait> waits_;
    // Slots of waits_ whose wait has finished, not yet swept out.
    std::size_t finished_ = 0;
    // Moves on when CancelAll empties the waits under a running Tick.
    std::uint64_t generation_ = 0;
    std::int64_t tick_ = 0;
    std::thread::id mainThread_;

    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
};

// Resumes coroutines on background threads for the rare work that leaves the main thread.
class WorkerPool {
public:
    explicit WorkerPool(unsigned threads = 2);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    static WorkerPool& Shared();

    void Run(std::function<void()> work);

private:
    void Loop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

namespace Async {

// Resumes at the next frame.
Task<void> NextFrame(CancellationToken token = {});
// Resumes after `frames` frames.
Task<void> DelayFrames(int frames, CancellationToken token = {});
// Resumes at the first frame on which `condition` holds, testing once a frame.
Task<void> WaitUntil(std::function<bool()> condition, CancellationToken token = {});
Task<void> WaitWhile(std::function<bool()> condition, CancellationToken token = {});
// Resumes once `seconds` of scaled frame time have passed (never within the current frame).
Task<void> Delay(double seconds, CancellationToken token = {});
Task<void> DelayMilliseconds(int milliseconds, CancellationToken token = {});
// Resumes once `seconds` of real time have passed, whatever the time scale.
Task<void> DelayRealtime(double seconds, CancellationToken token = {});

// Completes when every task has; the first failure or cancellation ends it at once.
Task<void> WhenAll(std::vector<Task<void>> tasks);

template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks);

// Completes with the index of the first task to finish (its failure is the result's failure).
// The losers go on: the caller cancels them through a linked source.
Task<int> WhenAny(std::vector<Task<void>> tasks);

// Moves the awaiting coroutine to a worker thread / back to the main thread.
struct SwitchToThreadPoolAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) const;
    void await_resume() const noexcept {}
};
struct SwitchToMainThreadAwaiter {
    bool await_ready() const noexcept { return Scheduler::Main().IsMainThread(); }
    void await_suspend(std::coroutine_handle<> handle) const;
    void await_resume() const noexcept {}
};
inline SwitchToThreadPoolAwaiter SwitchToThreadPool() {
    return {};
}
inline SwitchToMainThreadAwaiter SwitchToMainThread() {
    return {};
}

// Lets a task run on unobserved: an error it ends with is logged (a cancellation is not).
template <class T>
void Forget(Task<T> task, std::string_view owner = {});

// Awaits `task`, answering true if it was cancelled instead of throwing OperationCanceled.
Task<bool> SuppressCancellationThrow(Task<void> task);

// Logs the error a task ended with, naming its owner ("[owner] ...").
void LogUnobserved(std::exception_ptr error, std::string_view owner);

}  // namespace Async

template <class T>
Task<std::vector<T>> Async::WhenAll(std::vector<Task<T>> tasks) {
    struct Shared {
        TaskCompletionSource<std::vector<T>> source;
        std::vector<Task<T>> tasks;
        std::size_t remaining = 0;
    };
    auto shared = std::make_shared<Shared>();
    shared->tasks = std::move(tasks);
    shared->remaining = shared->tasks.size();
    if (shared->remaining == 0) return Task<std::vector<T>>::FromResult({});
    for (auto& task : shared->tasks) {
        task.OnCompleted([shared, task] {
            if (shared->source.IsCompleted()) return;
            if (auto error = task.Exception()) {
                shared->source.TrySetException(error);
                return;
            }
            if (--shared->remaining == 0) {
                std::vector<T> results;
                results.reserve(shared->tasks.size());
                for (auto& t : shared->tasks) results.push_back(t.Result());
                shared->source.TrySetResult(std::move(results));
            }
        });
    }
    return shared->source.Task();
}

template <class T>
void Async::Forget(Task<T> task, std::string_view owner) {
    std::string name(owner);
    task.OnCompleted([task, name] {
        if (auto error = task.Exception()) LogUnobserved(error, name);
    });
}

}  // namespace Vexo::Engine

namespace Vexo {
namespace Async = Engine::Async;
}  // namespace Vexo
