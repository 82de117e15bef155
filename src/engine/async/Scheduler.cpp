#include "engine/async/Scheduler.h"

#include "engine/log/Log.h"
#include "engine/time/Clock.h"

namespace Vexo::Engine {

Scheduler::Scheduler() : mainThread_(std::this_thread::get_id()) {}

Scheduler& Scheduler::Main() {
    static Scheduler scheduler;
    return scheduler;
}

Task<void> Scheduler::Enqueue(Wait wait) {
    wait.state = std::make_shared<detail::TaskState<void>>();
    Task<void> task(wait.state);
    waits_.push_back(std::move(wait));
    return task;
}

Task<void> Scheduler::WaitFrames(std::int64_t frames, CancellationToken token) {
    Wait wait;
    wait.kind = WaitKind::Frames;
    wait.targetTick = tick_ + (frames < 1 ? 1 : frames);
    wait.token = std::move(token);
    return Enqueue(std::move(wait));
}

Task<void> Scheduler::WaitCondition(WaitKind kind, std::function<bool()> condition, CancellationToken token) {
    Wait wait;
    wait.kind = kind;
    wait.condition = std::move(condition);
    wait.token = std::move(token);
    return Enqueue(std::move(wait));
}

Task<void> Scheduler::WaitSeconds(WaitKind kind, double seconds, CancellationToken token) {
    const auto& clock = Time::Clock();
    Wait wait;
    wait.kind = kind;
    const double now = kind == WaitKind::ScaledDelay ? clock.Time() : clock.RealtimeSinceStartup();
    wait.deadline = now + (seconds > 0.0 ? seconds : 0.0);
    wait.targetTick = tick_ + 1;
    wait.token = std::move(token);
    return Enqueue(std::move(wait));
}

bool Scheduler::IsReady(Wait& wait) {
    switch (wait.kind) {
        case WaitKind::Frames:
            return tick_ >= wait.targetTick;
        case WaitKind::Until:
            return wait.condition();
        case WaitKind::While:
            return !wait.condition();
        case WaitKind::ScaledDelay:
            return tick_ >= wait.targetTick && Time::Clock().Time() >= wait.deadline;
        case WaitKind::RealtimeDelay:
            return tick_ >= wait.targetTick && Time::Clock().RealtimeSinceStartup() >= wait.deadline;
    }
    return true;
}

void Scheduler::Tick() {
    ++tick_;
    RunPosted();

    // The waits are tested in place, in the order they began. A finished wait leaves an empty
    // slot that later ticks skip, and the slots are swept out once they are many, so a frame
    // with thousands of waiting coroutines moves none of them. Waits begun by a coroutine
    // resumed here are appended and first tested at the next tick.
    const std::size_t count = waits_.size();
    const std::uint64_t generation = generation_;
    for (std::size_t i = 0; i < count && generation == generation_; ++i) {
        Wait& wait = waits_[i];
        if (!wait.state) continue;
        bool ready = false;
        if (wait.token.IsCancellationRequested()) {
            wait.state->SetCanceled();
            ready = true;
        } else {
            try {
                ready = IsReady(wait);
            } catch (...) {
                wait.state->SetCurrentError();
                ready = true;
            }
        }
        if (!ready) continue;
        auto state = std::move(wait.state);
        wait.condition = nullptr;
        wait.token = {};
        ++finished_;
        // May begin new waits, which can move the vector: `wait` is not used past here.
        state->Complete();
    }
    if (generation == generation_ && finished_ > 32 && finished_ * 2 > waits_.size()) {
        std::erase_if(waits_, [](const Wait& w) { return !w.state; });
        finished_ = 0;
    }
}

void Scheduler::Post(std::function<void()> work) {
    std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(work));
}

void Scheduler::RunPosted() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(postedMutex_);
        if (posted_.empty()) return;
        work.swap(posted_);
    }
    for (auto& item : work) {
        // One failing piece of posted work must not end the frame for the others.
        try {
            item();
        } catch (const std::exception& e) {
            Log::Write(LogLevel::Exception, std::string("[Scheduler] Posted work failed: ") + e.what());
        }
    }
}

void Scheduler::CancelAll() {
    {
        std::lock_guard lock(postedMutex_);
        posted_.clear();
    }
    // Cancelled waiters may start new waits while unwinding; repeat until none is left.
    for (int round = 0; round < 64 && !waits_.empty(); ++round) {
        ++generation_;
        finished_ = 0;
        std::vector<Wait> pending;
        pending.swap(waits_);
        for (auto& wait : pending) {
            if (!wait.state) continue;
            auto state = std::move(wait.state);
            state->SetCanceled();
            state->Complete();
        }
    }
    ++generation_;
    finished_ = 0;
    waits_.clear();
}

WorkerPool::WorkerPool(unsigned threads) {
    for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this] { Loop(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& thread : threads_) thread.join();
}

WorkerPool& WorkerPool::Shared() {
    static WorkerPool pool;
    return pool;
}

void WorkerPool::Run(std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(work));
    }
    wake_.notify_one();
}

void WorkerPool::Loop() {
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) return;
            work = std::move(queue_.front());
            queue_.pop_front();
        }
        work();
    }
}

namespace Async {

Task<void> NextFrame(CancellationToken token) {
    return Scheduler::Main().WaitFrames(1, std::move(token));
}

Task<void> DelayFrames(int frames, CancellationToken token) {
    return Scheduler::Main().WaitFrames(frames, std::move(token));
}

Task<void> WaitUntil(std::function<bool()> condition, CancellationToken token) {
    return Scheduler::Main().WaitCondition(Scheduler::WaitKind::Until, std::move(condition),
                                           std::move(token));
}

Task<void> WaitWhile(std::function<bool()> condition, CancellationToken token) {
    return Scheduler::Main().WaitCondition(Scheduler::WaitKind::While, std::move(condition),
                                           std::move(token));
}

Task<void> Delay(double seconds, CancellationToken token) {
    return Scheduler::Main().WaitSeconds(Scheduler::WaitKind::ScaledDelay, seconds, std::move(token));
}

Task<void> DelayMilliseconds(int milliseconds, CancellationToken token) {
    return Delay(milliseconds / 1000.0, std::move(token));
}

Task<void> DelayRealtime(double seconds, CancellationToken token) {
    return Scheduler::Main().WaitSeconds(Scheduler::WaitKind::RealtimeDelay, seconds, std::move(token));
}

Task<void> WhenAll(std::vector<Task<void>> tasks) {
    struct Shared {
        TaskCompletionSource<void> source;
        std::size_t remaining = 0;
    };
    if (tasks.empty()) return Task<void>::CompletedTask();
    auto shared = std::make_shared<Shared>();
    shared->remaining = tasks.size();
    for (auto& task : tasks) {
        task.OnCompleted([shared, task] {
            if (shared->source.IsCompleted()) return;
            if (auto error = task.Exception()) {
                shared->source.TrySetException(error);
            } else if (--shared->remaining == 0) {
                shared->source.TrySetResult();
            }
        });
    }
    return shared->source.Task();
}

Task<int> WhenAny(std::vector<Task<void>> tasks) {
    TaskCompletionSource<int> source;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const int index = static_cast<int>(i);
        auto task = tasks[i];
        task.OnCompleted([source, task, index]() mutable {
            if (source.IsCompleted()) return;
            if (auto error = task.Exception()) {
                source.TrySetException(error);
            } else {
                source.TrySetResult(index);
            }
        });
    }
    return source.Task();
}

void SwitchToThreadPoolAwaiter::await_suspend(std::coroutine_handle<> handle) const {
    WorkerPool::Shared().Run([handle] { handle.resume(); });
}

void SwitchToMainThreadAwaiter::await_suspend(std::coroutine_handle<> handle) const {
    Scheduler::Main().Post([handle] { handle.resume(); });
}

Task<bool> SuppressCancellationThrow(Task<void> task) {
    // Awaited without a rethrow: a cancellation is answered as a flag at no exception's cost.
    co_await task.Done();
    if (task.IsCanceled()) co_return true;
    task.Result();  // any other error goes on to the awaiter
    co_return false;
}

void LogUnobserved(std::exception_ptr error, std::string_view owner) {
    const std::string prefix = owner.empty() ? std::string("[Async] ") : "[" + std::string(owner) + "] ";
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceled&) {
        // A cancelled fire-and-forget task ended as asked.
    } catch (const std::exception& e) {
        Log::Write(LogLevel::Exception, prefix + e.what());
    } catch (...) {
        Log::Write(LogLevel::Exception, prefix + "unknown error");
    }
}

}  // namespace Async
}  // namespace Vexo::Engine
