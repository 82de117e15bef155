#pragma once

#include <atomic>
#include <condition_variable>
#include <coroutine>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/async/Task.h"

namespace Vexo::Engine {

// The main-loop scheduler. Every wait of the game (next frame, a condition, a delay) is an
// entry here that Tick resolves once a frame: conditions are tested every frame; frame counts
// and delays sit in queues ordered by when they are due, so a frame only touches the waits
// that are due (a frame with thousands of coroutines in delays costs what its due ones cost).
// The waits that end in one tick resume in the order they began. A wait whose token is
// cancelled ends with OperationCanceled at the next tick. Work posted from other threads runs
// at the start of the next tick. Only the main thread calls Tick.
class Scheduler {
public:
    enum class WaitKind : std::uint8_t { Frames, Until, While, ScaledDelay, RealtimeDelay };

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    static Scheduler& Main();

    void Tick();

    // Queues `work` for the start of the next tick; safe from any thread.
    void Post(std::function<void()> work);

    // Ends every pending wait with OperationCanceled and drops posted work (shutdown and test
    // tear-down, so that no coroutine frame is left suspended).
    void CancelAll();

    // Out of line on purpose (see Scheduler.cpp).
    bool IsMainThread() const;
    // Makes the calling thread the main thread (the application does this once at start).
    void AdoptCurrentThread() { mainThread_ = std::this_thread::get_id(); }

    std::size_t PendingWaits() const { return pending_; }
    std::int64_t TickCount() const { return tick_; }

    Task<void> WaitFrames(std::int64_t frames, CancellationToken token);
    Task<void> WaitCondition(WaitKind kind, std::function<bool()> condition, CancellationToken token);
    Task<void> WaitSeconds(WaitKind kind, double seconds, CancellationToken token);

private:
    // One cancellation callback per token that timed waits are on, however many they are: it
    // raises a flag, and the next tick looks for the waits whose token was cancelled.
    struct TokenWatch {
        CancellationToken token;
        CancellationRegistration registration;
        std::size_t waits = 0;
    };

    // A wait and the task it completes, in one allocation.
    struct WaitState : detail::TaskState<void> {
        WaitKind kind = WaitKind::Frames;
        std::int64_t targetTick = 0;
        double deadline = 0.0;
        std::uint64_t sequence = 0;
        std::function<bool()> condition;
        CancellationToken token;
        TokenWatch* watch = nullptr;  // for a frame-count or delay wait on a cancellable token
        bool finished = false;
    };
    using WaitPtr = std::shared_ptr<WaitState>;

    // A frame-count or delay wait in a queue ordered by when it is due, then by its beginning.
    struct Timed {
        double due;
        std::uint64_t sequence;
        WaitPtr wait;
    };
    struct TimedQueue {
        std::vector<Timed> heap;
        std::size_t finished = 0;  // entries ended early (cancelled), dropped when popped

        void Push(Timed timed);
        void PopDue(double now, std::int64_t tick, std::vector<WaitPtr>& due);
        void Sweep();
    };

    Task<void> Enqueue(WaitPtr wait);
    void Watch(WaitState& wait);
    void Unwatch(WaitState& wait);
    void Finish(const WaitPtr& wait, std::exception_ptr error, bool canceled);
    void TestCondition(std::size_t index);
    void TakeCancelled(std::vector<WaitPtr>& due);
    static void TakeCancelled(TimedQueue& queue, std::vector<WaitPtr>& due);
    void SweepConditions();
    void RunPosted();

    std::vector<WaitPtr> conditions_;  // in the order they began; finished slots emptied
    std::size_t finishedConditions_ = 0;
    std::vector<WaitPtr> nextFrame_;  // frame waits due at the next tick, in the order they began
    TimedQueue frames_;               // frame waits due later
    TimedQueue scaled_;
    TimedQueue realtime_;
    std::vector<WaitPtr> due_;

    std::size_t pending_ = 0;
    std::uint64_t nextSequence_ = 0;
    // Moves on when CancelAll empties the waits under a running Tick.
    std::uint64_t generation_ = 0;
    std::int64_t tick_ = 0;
    std::thread::id mainThread_;

    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;

    std::unordered_map<const void*, TokenWatch> watches_;
    std::pair<const void*, TokenWatch*> lastWatched_{nullptr, nullptr};
    // Set from any thread when a watched token is cancelled.
    std::atomic<bool> cancelled_{false};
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
