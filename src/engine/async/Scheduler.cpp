/*
 * Resolves the waits of coroutines once a frame and runs work on background threads. The Async
 * functions describe a wait, Enqueue numbers it and files it by kind, and Tick gathers what is
 * due, merges it with the conditions by number and passes each ended wait to Finish, which
 * completes its task. The wait containers have no lock, so they belong to the main thread; other
 * threads come in through Post, which has a mutex, or through the atomic cancelled_ flag.
 * WorkerPool has its own queue and lock, and the two switch awaiters carry a coroutine from one
 * side to the other.
 */
#include "engine/async/Scheduler.h"

#include <algorithm>

#include "engine/log/ErrorText.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"

namespace Vexo::Engine {

// The constructing thread counts as the main thread until AdoptCurrentThread names another. For
// Main() that is whichever thread calls it first.
Scheduler::Scheduler() : mainThread_(std::this_thread::get_id()) {}

// The C library declares the thread id a pure function, so an optimiser may ask once and
// reuse the answer within one function; clang does so across a co_await, after which the
// coroutine can be on another thread. Out of line, every call asks afresh.
bool Scheduler::IsMainThread() const {
    return std::this_thread::get_id() == mainThread_;
}

Scheduler::~Scheduler() {
    // Nothing may call back into a scheduler that is gone.
    for (auto& [identity, watch] : watches_) watch.registration.Dispose();
}

Scheduler& Scheduler::Main() {
    static Scheduler scheduler;
    return scheduler;
}

namespace {
// The standard heap functions keep the greatest element in front, so ordering by "later" puts the
// earliest there. Entries due together are told apart by sequence: of two due at 5.0 with
// sequences 8 and 3, the one with 3 comes out first.
constexpr auto LaterDue = [](const auto& a, const auto& b) {
    return a.due > b.due || (a.due == b.due && a.sequence > b.sequence);
};
}  // namespace

void Scheduler::TimedQueue::Push(Timed timed) {
    heap.push_back(std::move(timed));
    std::push_heap(heap.begin(), heap.end(), LaterDue);
}

// Moves the waits due by `now` into `due`, dropping the entries that ended early on the way. An
// entry's place in the heap depends on its due time alone, so the loop can stop at the first one
// that lies ahead.
void Scheduler::TimedQueue::PopDue(double now, std::int64_t tick, std::vector<WaitPtr>& due) {
    std::vector<Timed> notYet;
    while (!heap.empty() && heap.front().due <= now) {
        std::pop_heap(heap.begin(), heap.end(), LaterDue);
        Timed timed = std::move(heap.back());
        heap.pop_back();
        if (timed.wait->finished) {
            if (finished > 0) --finished;
            continue;
        }
        // A delay never ends within the frame it began in.
        if (timed.wait->targetTick > tick) {
            // Set aside until the loop is over; pushed back at once it would return to the front
            // and be popped forever. A zero delay begun by posted work in tick 7 has target tick 8
            // and comes through here.
            notYet.push_back(std::move(timed));
            continue;
        }
        due.push_back(std::move(timed.wait));
    }
    for (auto& timed : notYet) Push(std::move(timed));
}

void Scheduler::TimedQueue::Sweep() {
    // Rebuilding costs time in proportion to the whole heap, so it waits until at least 64
    // entries, and at least half of them, have ended: 64 of 128 are swept, 64 of 129 are left.
    if (finished < 64 || finished * 2 < heap.size()) return;
    std::erase_if(heap, [](const Timed& t) { return t.wait->finished; });
    // Erasing closes gaps without regard to the heap order, which the next push or pop relies on.
    std::make_heap(heap.begin(), heap.end(), LaterDue);
    finished = 0;
}

Task<void> Scheduler::Enqueue(WaitPtr wait) {
    // The number records the order in which waits began, across all kinds; Tick sorts and merges
    // by it.
    wait->sequence = nextSequence_++;
    ++pending_;
    // The task shares the wait's own state. It is made before the switch, since the condition
    // branch moves `wait` away.
    Task<void> task(wait);
    switch (wait->kind) {
        case WaitKind::Until:
        case WaitKind::While:
            // Tested every frame, token included.
            conditions_.push_back(std::move(wait));
            return task;
        case WaitKind::Frames:
            // Most frame waits are for the next frame: they need no ordering by due time.
            if (wait->targetTick == tick_ + 1) {
                nextFrame_.push_back(wait);
            } else {
                frames_.Push(Timed{static_cast<double>(wait->targetTick), wait->sequence, wait});
            }
            break;
        case WaitKind::ScaledDelay:
            scaled_.Push(Timed{wait->deadline, wait->sequence, wait});
            break;
        case WaitKind::RealtimeDelay:
            realtime_.Push(Timed{wait->deadline, wait->sequence, wait});
            break;
    }
    // The timed branches copied `wait` rather than moving it, because it is still needed here.
    Watch(*wait);
    return task;
}

void Scheduler::Watch(WaitState& wait) {
    if (!wait.token.CanBeCanceled()) return;
    // Waits tend to come in runs on one token (a screen's, a run's): skip the lookup then.
    const void* identity = wait.token.Identity();
    // Pointers to elements of an unordered_map survive a rehash, so both this shortcut and the
    // pointer stored in each wait hold until the entry is erased.
    if (identity != lastWatched_.first) lastWatched_ = {identity, &watches_[identity]};
    TokenWatch& watch = *lastWatched_.second;
    if (watch.waits++ == 0) {
        // This copy keeps the token's state alive while the entry exists, so the address used as
        // the key can't be reused by another token.
        watch.token = wait.token;
        // Runs at once when the token is already cancelled.
        watch.registration =
            wait.token.Register([this] { cancelled_.store(true, std::memory_order_release); });
    }
    wait.watch = &watch;
}

void Scheduler::Unwatch(WaitState& wait) {
    TokenWatch* watch = std::exchange(wait.watch, nullptr);
    if (!watch || --watch->waits > 0) return;
    watch->registration.Dispose();
    // The shortcut must be dropped with the entry, or the next wait on this token would follow a
    // dangling pointer.
    if (lastWatched_.second == watch) lastWatched_ = {};
    watches_.erase(watch->token.Identity());
}

Task<void> Scheduler::WaitFrames(std::int64_t frames, CancellationToken token) {
    auto wait = std::make_shared<WaitState>();
    wait->kind = WaitKind::Frames;
    // Anything below 1 counts as 1. Begun at tick 10, a wait of 0 frames targets 11 and one of 3
    // frames targets 13.
    wait->targetTick = tick_ + (frames < 1 ? 1 : frames);
    wait->token = std::move(token);
    return Enqueue(std::move(wait));
}

Task<void> Scheduler::WaitCondition(WaitKind kind, std::function<bool()> condition, CancellationToken token) {
    auto wait = std::make_shared<WaitState>();
    wait->kind = kind;
    wait->condition = std::move(condition);
    wait->token = std::move(token);
    return Enqueue(std::move(wait));
}

Task<void> Scheduler::WaitSeconds(WaitKind kind, double seconds, CancellationToken token) {
    const auto& clock = Time::Clock();
    auto wait = std::make_shared<WaitState>();
    wait->kind = kind;
    const double now = kind == WaitKind::ScaledDelay ? clock.Time() : clock.RealtimeSinceStartup();
    // Written so that negative values and NaN both become a delay of zero; the target tick below
    // still holds such a wait back to a later frame.
    wait->deadline = now + (seconds > 0.0 ? seconds : 0.0);
    wait->targetTick = tick_ + 1;
    wait->token = std::move(token);
    return Enqueue(std::move(wait));
}

// Ends a wait of any kind. The bookkeeping is done before Complete, because the coroutine resumed
// there may begin new waits or call CancelAll and has to find the counters and watches settled.
void Scheduler::Finish(const WaitPtr& wait, std::exception_ptr error, bool canceled) {
    wait->finished = true;
    --pending_;
    Unwatch(*wait);
    // Lets go of whatever the condition captured, even if somebody keeps the task.
    wait->condition = nullptr;
    wait->token = {};
    if (canceled) {
        wait->SetCanceled();
    } else if (error) {
        wait->SetError(std::move(error));
    }
    wait->Complete();
}

void Scheduler::TestCondition(std::size_t index) {
    WaitState& wait = *conditions_[index];
    bool ready = false;
    bool canceled = false;
    std::exception_ptr error;
    // The token goes first, so the condition of a cancelled wait isn't called again. An exception
    // thrown by a condition ends its wait as that task's error.
    if (wait.token.IsCancellationRequested()) {
        canceled = true;
    } else {
        try {
            ready = wait.kind == WaitKind::Until ? wait.condition() : !wait.condition();
        } catch (...) {
            error = std::current_exception();
        }
    }
    if (!ready && !canceled && !error) return;
    // Out of its slot first: finishing resumes a coroutine, which may begin new waits.
    WaitPtr finished = std::move(conditions_[index]);
    ++finishedConditions_;
    Finish(finished, std::move(error), canceled);
}

void Scheduler::TakeCancelled(std::vector<WaitPtr>& due) {
    // Without a cancellation since the last tick the queues aren't searched at all. The flag is
    // lowered before the search, so a token cancelled during it raises the flag again for the next
    // tick.
    if (!cancelled_.exchange(false, std::memory_order_acq_rel)) return;
    // The next-frame waits end at this tick anyway, cancelled or not.
    TakeCancelled(frames_, due);
    TakeCancelled(scaled_, due);
    TakeCancelled(realtime_, due);
}

void Scheduler::TakeCancelled(TimedQueue& queue, std::vector<WaitPtr>& due) {
    for (auto& timed : queue.heap) {
        if (timed.wait->finished || !timed.wait->token.IsCancellationRequested()) continue;
        // It stays in its queue as an ended entry until it is popped or swept.
        ++queue.finished;
        due.push_back(timed.wait);
    }
}

void Scheduler::SweepConditions() {
    if (finishedConditions_ < 32 || finishedConditions_ * 2 < conditions_.size()) return;
    // Keeps the remaining conditions in order, which the merge in Tick depends on. It runs only
    // after that loop, as it changes their indices.
    std::erase(conditions_, nullptr);
    finishedConditions_ = 0;
}

void Scheduler::Tick() {
    // Advanced before anything is gathered, so that a wait begun in the last tick with a target of
    // tick_ + 1 is due now.
    ++tick_;
    RunPosted();

    const auto& clock = Time::Clock();
    std::vector<WaitPtr> due;
    due.swap(due_);  // keeps its capacity from frame to frame
    if (due.empty()) {
        // The swap also hands the emptied buffer to nextFrame_, so the two reuse their memory.
        due.swap(nextFrame_);
    } else {
        due.insert(due.end(), nextFrame_.begin(), nextFrame_.end());
        nextFrame_.clear();
    }
    TakeCancelled(due);
    frames_.PopDue(static_cast<double>(tick_), tick_, due);
    scaled_.PopDue(clock.Time(), tick_, due);
    realtime_.PopDue(clock.RealtimeSinceStartup(), tick_, due);
    const auto bySequence = [](const WaitPtr& a, const WaitPtr& b) { return a->sequence < b->sequence; };
    // With nothing but next-frame waits the list is already in order, and the check spares the
    // sort.
    if (!std::is_sorted(due.begin(), due.end(), bySequence)) std::sort(due.begin(), due.end(), bySequence);

    // The due timed waits and the conditions, merged in the order they began. Waits begun by a
    // coroutine resumed here are first looked at in the next tick.
    const std::size_t count = conditions_.size();
    // CancelAll empties conditions_, which would make `c` and `count` meaningless; a changed
    // generation stops the loop before it indexes there again.
    const std::uint64_t generation = generation_;
    std::size_t c = 0;
    std::size_t d = 0;
    while ((c < count || d < due.size()) && generation == generation_) {
        // Conditions numbered 3 and 9 with due waits 5 and 7 are handled as 3, 5, 7, 9. Emptied
        // slots have no number and are stepped over.
        const bool condition =
            d == due.size() || (c < count && conditions_[c] && conditions_[c]->sequence < due[d]->sequence);
        if (condition || (c < count && !conditions_[c])) {
            if (conditions_[c]) TestCondition(c);
            ++c;
            continue;
        }
        const WaitPtr& wait = due[d++];
        // A wait cancelled in the very tick it falls due is listed twice, once by TakeCancelled
        // and once by PopDue; the second mention ends here.
        if (wait->finished) continue;
        Finish(wait, nullptr, wait->token.IsCancellationRequested());
    }
    // CancelAll from a resumed coroutine: what this tick had taken out of the queues ends too.
    for (; d < due.size(); ++d) {
        if (!due[d]->finished) Finish(due[d], nullptr, true);
    }
    due.clear();
    if (due_.capacity() < due.capacity()) due_.swap(due);
    if (generation == generation_) {
        SweepConditions();
        frames_.Sweep();
        scaled_.Sweep();
        realtime_.Sweep();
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
        // Run outside the lock, so an item may itself call Post; what it posts waits for the next
        // tick.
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
    for (int round = 0; round < 64 && pending_ > 0; ++round) {
        ++generation_;
        std::vector<WaitPtr> pending;
        for (auto& wait : conditions_) {
            if (wait) pending.push_back(std::move(wait));
        }
        for (auto& wait : nextFrame_) pending.push_back(std::move(wait));
        nextFrame_.clear();
        for (auto* queue : {&frames_, &scaled_, &realtime_}) {
            for (auto& timed : queue->heap) {
                if (!timed.wait->finished) pending.push_back(std::move(timed.wait));
            }
            queue->heap.clear();
            queue->finished = 0;
        }
        conditions_.clear();
        finishedConditions_ = 0;
        std::sort(pending.begin(), pending.end(),
                  [](const WaitPtr& a, const WaitPtr& b) { return a->sequence < b->sequence; });
        // All containers are empty by now, so the coroutines resumed here can file new waits
        // without disturbing this pass; the next round collects those.
        for (auto& wait : pending) {
            if (!wait->finished) Finish(wait, nullptr, true);
        }
    }
    ++generation_;
}

WorkerPool::WorkerPool(unsigned threads) {
    for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this] { Loop(); });
}

// Work already queued is still run: the workers leave only once the queue is empty, and join waits
// for that.
WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock, so a worker that has just tested its wait condition can't fall
        // asleep past the notification.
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
            // Waking to an empty queue means the pool is stopping. While work is left, it is taken
            // even then.
            if (queue_.empty()) return;
            work = std::move(queue_.front());
            queue_.pop_front();
        }
        // The lock is released by now, so the other workers can take work while this item runs.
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
    // Divided as a double: 250 becomes 0.25, where whole numbers would give 0.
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
    // The full count stands before the first callback is attached, so no early finisher can bring
    // it to zero while others are still to be attached.
    shared->remaining = tasks.size();
    for (auto& task : tasks) {
        task.OnCompleted([shared, task] {
            // After a first failure the result is settled, and later endings are ignored.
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
        // Each callback carries its own index. If tasks[2] ends first the answer is 2, and the
        // others then find the source completed. An empty list attaches no callback, so nothing
        // here completes the result.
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
    // The worker may resume the coroutine before Run has even returned, so nothing of the awaiter
    // may be used after this call.
    WorkerPool::Shared().Run([handle] { handle.resume(); });
}

void SwitchToMainThreadAwaiter::await_suspend(std::coroutine_handle<> handle) const {
    // The coroutine goes on inside RunPosted, at the start of a later tick and ahead of that
    // tick's waits.
    Scheduler::Main().Post([handle] { handle.resume(); });
}

Task<bool> SuppressCancellationThrow(Task<void> task) {
    // Awaited without a rethrow: a cancellation is answered as a flag at no exception's cost.
    co_await task.Done();
    if (task.IsCanceled()) co_return true;
    task.Result();  // any other error goes on to the awaiter
    co_return false;
}

// Needs an actual exception, as std::rethrow_exception does. Rethrowing is how its type is found
// out: a cancellation returns early, and anything else falls through to the log line. An owner
// "Shop" gives the prefix "[Shop] ", an empty one "[Async] ".
void LogUnobserved(std::exception_ptr error, std::string_view owner) {
    const std::string prefix = owner.empty() ? std::string("[Async] ") : "[" + std::string(owner) + "] ";
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceled&) {
        return;  // a cancelled fire-and-forget task ended as asked
    } catch (...) {
    }
    Log::Write(LogLevel::Exception, prefix + ErrorText(error));
}

}  // namespace Async
}  // namespace Vexo::Engine
