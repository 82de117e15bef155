/*
 * Exercises coroutine tasks and the main scheduler on a virtual clock, together with cancellation,
 * progress and events. Small coroutines start running when called and suspend on a frame, a delay,
 * a condition or another task; the test then steps VirtualTime, which resumes whatever is due.
 * Tests that wait create VirtualTime first, and they share Scheduler::Main(), whose pending count
 * shows whether waits were cleaned up. Cancelling a source marks its scheduler waits, but they end
 * only at the next frame, whereas completing a TaskCompletionSource resumes its awaiters at once.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

#include "engine/async/Progress.h"
#include "engine/async/Scheduler.h"
#include "engine/core/Event.h"
#include "engine/log/Log.h"
#include "support/VirtualTime.h"

namespace Vexo::Engine {
namespace {

using Testing::VirtualTime;

// The trace is reached through a pointer across the suspension, so it must outlive the task.
Task<int> AddAfterFrame(int a, int b, std::vector<std::string>* trace) {
    trace->push_back("started");
    co_await Async::NextFrame();
    trace->push_back("resumed");
    co_return a + b;
}

// Has no await, so the task is already complete when the call returns.
Task<int> Immediate(int value) {
    co_return value;
}

TEST(TaskTest, RunsEagerlyUpToFirstSuspension) {
    VirtualTime time;
    std::vector<std::string> trace;
    auto task = AddAfterFrame(2, 3, &trace);
    EXPECT_EQ(trace, std::vector<std::string>{"started"});
    EXPECT_FALSE(task.IsCompleted());
    time.Frame();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.Result(), 5);

    auto done = Immediate(7);
    EXPECT_TRUE(done.IsCompleted());
    EXPECT_EQ(done.Result(), 7);
}

// The await comes first so that the exception is thrown on a later frame and ends up in the task,
// well after the call has returned.
Task<void> Throws() {
    co_await Async::NextFrame();
    throw std::runtime_error("boom");
}

// Copies of a task refer to the same result. The second await finds it finished and goes on
// without waiting for another frame.
Task<std::string> AwaitTwice(Task<int> shared) {
    const int a = co_await shared;
    const int b = co_await shared;
    co_return std::to_string(a + b);
}

TEST(TaskTest, ErrorsAndSharedAwaits) {
    VirtualTime time;
    auto failing = Throws();
    time.Frame();
    EXPECT_TRUE(failing.IsFaulted());
    EXPECT_THROW(failing.Result(), std::runtime_error);

    std::vector<std::string> trace;
    auto sum = AddAfterFrame(1, 1, &trace);
    auto first = AwaitTwice(sum);
    auto second = AwaitTwice(sum);
    // One frame finishes the shared sum as 2 and both coroutines waiting on it, each adding 2 + 2.
    time.Frame();
    EXPECT_EQ(first.Result(), "4");
    EXPECT_EQ(second.Result(), "4");
}

TEST(CancellationTest, LinkedSourcesAndRelease) {
    CancellationSource parent;
    CancellationSource child(parent.Token());
    CancellationSource released(parent.Token());
    auto releasedToken = released.Token();
    // Releasing a linked source detaches it from its parent, so the later parent.Cancel() reaches
    // child but not this token.
    released.Release();

    int calls = 0;
    auto registration = child.Token().Register([&] { ++calls; });
    parent.Cancel();
    EXPECT_TRUE(child.IsCancellationRequested());
    // The callback has run by the time Cancel returns; no clock or frame is involved.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(releasedToken.IsCancellationRequested());

    // Registering on a cancelled token runs at once; the default token never cancels.
    child.Token().Register([&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(CancellationToken::None().CanBeCanceled());
    EXPECT_THROW(child.Token().ThrowIfCancellationRequested(), OperationCanceled);
}

// The counter goes up once for each test of the condition, not for each frame that passes. Both
// pointers are read on later frames, so their targets must outlive the wait.
Task<void> WaitForFlag(const bool* flag, int* frames, CancellationToken token) {
    auto wait = Async::WaitUntil(
        [flag, frames] {
            ++*frames;
            return *flag;
        },
        token);
    co_await wait;
}

TEST(SchedulerTest, WaitUntilTestsOncePerFrameAndHonoursCancellation) {
    VirtualTime time;
    bool flag = false;
    int tests = 0;
    auto task = WaitForFlag(&flag, &tests, {});
    EXPECT_EQ(tests, 0);  // the condition is first tested at the next frame
    time.Frames(3);
    EXPECT_EQ(tests, 3);
    flag = true;
    time.Frame();
    EXPECT_TRUE(task.IsCompletedSuccessfully());

    CancellationSource source;
    bool never = false;
    int tested = 0;
    auto cancelled = WaitForFlag(&never, &tested, source.Token());
    source.Cancel();
    EXPECT_FALSE(cancelled.IsCompleted());
    // Cancel only marks the wait. The task ends here, when the scheduler next runs a frame.
    time.Frame();
    EXPECT_TRUE(cancelled.IsCanceled());
}

TEST(SchedulerTest, ScaledAndRealtimeDelays) {
    VirtualTime time;
    auto scaled = Async::Delay(1.0);
    auto realtime = Async::DelayRealtime(1.0);
    auto zero = Async::Delay(0.0);
    EXPECT_FALSE(zero.IsCompleted());  // never within the current frame
    // From here scaled time runs at half speed. After frames of 0.5, 0.49 and 0.02 s, real time is
    // at 1.01 s and scaled time at 0.505 s, so only the realtime delay is due.
    time.Clock().SetTimeScale(0.5f);
    time.Frame(0.5);
    EXPECT_TRUE(zero.IsCompleted());
    time.Frame(0.49);
    EXPECT_FALSE(scaled.IsCompleted());
    EXPECT_FALSE(realtime.IsCompleted());
    time.Frame(0.02);
    EXPECT_TRUE(realtime.IsCompleted());
    EXPECT_FALSE(scaled.IsCompleted());  // only 0.505 s of scaled time so far
    // Adds 30 x 0.034 = 1.02 s of real time, or 0.51 s scaled, which takes the scaled delay to
    // 1.015 s and past its end.
    time.Frames(30, 0.034);
    EXPECT_TRUE(scaled.IsCompleted());
}

// A cancelled delay throws out of the await, so the counter tells how many sleepers ran their full
// time.
Task<void> Sleeper(double seconds, CancellationToken token, int* finished) {
    co_await Async::Delay(seconds, token);
    ++*finished;
}

// The racers listen to a source linked to the caller's token, so either the caller or the end of
// the race can stop them. The result is the position in the list: the 0.5 s sleeper is at index 1.
Task<int> FirstOf(CancellationToken caller, int* finished) {
    CancellationSource losers(caller);
    std::vector<Task<void>> racers;
    racers.push_back(Sleeper(2.0, losers.Token(), finished));
    racers.push_back(Sleeper(0.5, losers.Token(), finished));
    racers.push_back(Sleeper(3.0, losers.Token(), finished));
    const int winner = co_await Async::WhenAny(std::move(racers));
    // WhenAny leaves the other racers running. Without this call they would finish at 2 and 3 s
    // and raise the counter to 3.
    losers.Cancel();
    losers.Release();
    co_return winner;
}

TEST(SchedulerTest, WhenAnyReportsFirstFinisherAndLosersCanBeCancelled) {
    VirtualTime time;
    int finished = 0;
    auto any = FirstOf({}, &finished);
    time.Advance(1.0);
    ASSERT_TRUE(any.IsCompleted());
    EXPECT_EQ(any.Result(), 1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Scheduler::Main().PendingWaits(), 0u);  // the losers ended with the next frame
    // Goes past the times of both losers, so a sleeper that had survived the cancellation would
    // show in the counter.
    time.Advance(5.0);
    EXPECT_EQ(finished, 1);

    auto all = Async::WhenAll({Sleeper(0.1, {}, &finished), Sleeper(0.2, {}, &finished)});
    time.Advance(0.25);
    EXPECT_TRUE(all.IsCompletedSuccessfully());
    EXPECT_EQ(finished, 3);

    auto failing = Async::WhenAll({Sleeper(5.0, {}, &finished), Throws()});
    // One frame is enough: WhenAll reports the failure without waiting for the five-second sleeper
    // beside it.
    time.Frame();
    EXPECT_TRUE(failing.IsFaulted());
}

// The lines between the two switches run on a pool thread. The test reads the id only after the
// task has completed, so the write and the read do not overlap.
Task<bool> RoundTrip(std::thread::id* worker) {
    co_await Async::SwitchToThreadPool();
    *worker = std::this_thread::get_id();
    co_await Async::SwitchToMainThread();
    co_return Scheduler::Main().IsMainThread();
}

TEST(SchedulerTest, WorkerRoundTripComesBackOnTheMainThread) {
    VirtualTime time;
    std::thread::id worker;
    auto task = RoundTrip(&worker);
    // The pool thread runs in real time, which virtual frames cannot hurry, so each round really
    // sleeps before it steps a frame. The limit of 2000 rounds keeps a lost task from hanging the
    // test.
    for (int i = 0; i < 2000 && !task.IsCompleted(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        time.Frame();
    }
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.Result());
    EXPECT_NE(worker, std::this_thread::get_id());
}

TEST(SchedulerTest, ForgetLogsErrorsButNotCancellation) {
    VirtualTime time;
    LogCapture log;
    Async::Forget(Throws(), "Owner");
    CancellationSource source;
    int finished = 0;
    Async::Forget(Sleeper(1.0, source.Token(), &finished), "Owner");
    source.Cancel();
    // This one frame ends both forgotten tasks, the first with an error and the second cancelled.
    // The single log record therefore proves that the cancellation was silent.
    time.Frame();
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "[Owner] boom"));
    EXPECT_EQ(log.Records().size(), 1u);

    CancellationSource other;
    auto suppressed = Async::SuppressCancellationThrow(Sleeper(1.0, other.Token(), &finished));
    other.Cancel();
    time.Frame();
    // The wrapper turns a cancellation into the value true instead of an exception.
    EXPECT_TRUE(suppressed.Result());
}

Task<void> CancelledInside(CancellationToken token) {
    co_await Async::NextFrame(token);
}

// The id is noted only if the awaited task succeeds, since a failure or a cancellation leaves
// through the await.
Task<void> Record(Task<void> task, std::vector<int>* order, int id) {
    co_await task;
    order->push_back(id);
}

TEST(TaskTest, CancellationIsToldApartFromFailuresAndEveryAwaiterResumesInOrder) {
    VirtualTime time;
    CancellationSource source;
    auto cancelled = CancelledInside(source.Token());
    auto failed = Throws();
    // The source is cancelled before the awaited frame arrives. When that frame comes the wait
    // counts as cancelled, although it would have been due as well.
    source.Cancel();
    time.Frame();
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_FALSE(cancelled.IsFaulted());
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_FALSE(failed.IsCanceled());

    // A failure that is not a cancellation goes through the flag-turning await.
    auto suppressed = Async::SuppressCancellationThrow(Throws());
    time.Frame();
    EXPECT_THROW(suppressed.Result(), std::runtime_error);

    TaskCompletionSource<void> gate;
    std::vector<int> order;
    auto a = Record(gate.Task(), &order, 1);
    auto b = Record(gate.Task(), &order, 2);
    auto c = Record(gate.Task(), &order, 3);
    // The awaiters resume inside this call, in the order in which they began to wait, so the list
    // is complete without a frame.
    gate.TrySetResult();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(TaskTest, ThrowingCompletionCallbackIsLoggedAndOthersStillRun) {
    VirtualTime time;
    LogCapture log;
    TaskCompletionSource<void> gate;
    // Registered before the awaiting coroutine, so the test shows that a callback which throws
    // does not stop the ones after it.
    gate.Task().OnCompleted([] { throw std::runtime_error("listener broke"); });
    std::vector<int> order;
    auto awaiting = Record(gate.Task(), &order, 1);
    gate.TrySetResult();
    EXPECT_EQ(order, std::vector<int>{1});
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "[Task] A completion callback failed: listener broke"));

    // Posted work waits in a queue until the next frame. The item that throws is posted first, to
    // show that the one behind it still runs.
    Scheduler::Main().Post([] { throw std::runtime_error("posted broke"); });
    bool ran = false;
    Scheduler::Main().Post([&] { ran = true; });
    time.Frame();
    EXPECT_TRUE(ran);
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "[Scheduler] Posted work failed: posted broke"));
}

TEST(ProgressTest, AnEmptyProgressListensToNothingAndCopiesShareTheirHandler) {
    Progress none;
    none.Report(0.5f);
    const std::function<void(float)> emptyFunction;
    // Converting an empty function yields a Progress that tests false, the same as one built
    // without a handler.
    Progress fromEmpty = emptyFunction;
    fromEmpty.Report(0.5f);  // no bad_function_call: nobody listens
    EXPECT_FALSE(none);
    EXPECT_FALSE(fromEmpty);

    std::vector<float> heard;
    const Progress progress = [&heard](float value) { heard.push_back(value); };
    const Progress copy = progress;
    progress.Report(0.25f);
    copy.Report(1.0f);
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 1.0f}));
}

// Holds `held` in its frame while it waits, and notes whether its clean-up ran.
Task<int> HoldWhileAwaiting(Task<int> wait, std::shared_ptr<int> held, bool* cleanedUp) {
    // The destructor records that the coroutine's locals were destroyed, which must also happen
    // when the await throws and the return is not reached.
    struct CleanUp {
        bool* flag;
        ~CleanUp() { *flag = true; }
    } cleanUp{cleanedUp};
    const int value = co_await wait;
    co_return value + *held;
}

TEST(TaskTest, AnAbandonedCompletionSourceCancelsItsAwaitersAndFreesTheirFrames) {
    auto held = std::make_shared<int>(1);
    std::weak_ptr<int> inFrame = held;
    bool cleanedUp = false;
    auto source = std::make_unique<TaskCompletionSource<int>>();
    auto copy = std::make_unique<TaskCompletionSource<int>>(*source);
    // Moving the pointer in leaves the coroutine frame as its only owner. The weak pointer then
    // expires exactly when the frame is freed.
    auto awaiting = HoldWhileAwaiting(source->Task(), std::move(held), &cleanedUp);

    source.reset();  // a copy still holds the promise
    EXPECT_FALSE(awaiting.IsCompleted());
    // The promise breaks with its last source. That cancels the inner task, the await throws, and
    // the waiting coroutine ends as cancelled too.
    copy.reset();
    EXPECT_TRUE(awaiting.IsCanceled());
    EXPECT_TRUE(cleanedUp);
    EXPECT_TRUE(inFrame.expired());

    // A source that was kept leaves its outcome as it was.
    Task<int> kept;
    {
        TaskCompletionSource<int> set;
        kept = set.Task();
        // The source dies at the end of this block, after its result was set. The task still
        // answers 41, as only an unfinished promise is cancelled.
        set.TrySetResult(41);
    }
    EXPECT_EQ(kept.Result(), 41);

    // Replacing a source breaks the promise of the one it replaces.
    TaskCompletionSource<void> replaced;
    auto first = replaced.Task();
    // The assignment drops the only source of the old promise, which cancels the task taken from
    // it. The variable now stands for a new promise that is still open.
    replaced = TaskCompletionSource<void>();
    EXPECT_TRUE(first.IsCanceled());
    EXPECT_FALSE(replaced.IsCompleted());
}

Task<void> Labelled(Task<void> wait, std::vector<std::string>* order, std::string label) {
    co_await wait;
    order->push_back(std::move(label));
}

TEST(SchedulerTest, WaitsOfEveryKindResumeInTheOrderTheyBegan) {
    VirtualTime time;
    std::vector<std::string> order;
    bool go = false;
    auto a = Labelled(Async::Delay(0.01), &order, "delay");
    auto b = Labelled(Async::WaitUntil([&] { return go; }), &order, "until");
    auto c = Labelled(Async::NextFrame(), &order, "frame");
    auto d = Labelled(Async::DelayRealtime(0.01), &order, "realtime");
    auto e = Labelled(Async::WaitWhile([&] { return !go; }), &order, "while");
    // Set before the first frame so that all five waits are due in the same frame. The order then
    // depends on when each began and not on its kind.
    go = true;
    time.Frame();
    EXPECT_EQ(order, (std::vector<std::string>{"delay", "until", "frame", "realtime", "while"}));

    // A cancelled wait far from due ends at the next frame, and many waiting cost nothing.
    CancellationSource source;
    auto far = Async::Delay(3600.0, source.Token());
    std::vector<Task<void>> many;
    for (int i = 0; i < 1000; ++i) many.push_back(Async::Delay(100.0 + i));
    EXPECT_EQ(Scheduler::Main().PendingWaits(), 1001u);
    source.Cancel();
    EXPECT_FALSE(far.IsCompleted());
    time.Frame();
    EXPECT_TRUE(far.IsCanceled());
    EXPECT_EQ(Scheduler::Main().PendingWaits(), 1000u);
    // Reaches the 100 s delay but not the one of 101 s, even with the frame already run above.
    time.Advance(100.5);
    EXPECT_TRUE(many[0].IsCompletedSuccessfully());
    EXPECT_FALSE(many[1].IsCompleted());
}

TEST(SchedulerTest, CancellingOneTokenEndsOnlyItsWaits) {
    VirtualTime time;
    CancellationSource first;
    CancellationSource second;
    std::vector<Task<void>> onFirst;
    std::vector<Task<void>> onSecond;
    for (int i = 0; i < 50; ++i) {
        // Interleaved kinds and tokens, so that the waits on one token are not in one run.
        onFirst.push_back(i % 2 ? Async::Delay(60.0 + i, first.Token())
                                : Async::DelayFrames(500 + i, first.Token()));
        onSecond.push_back(i % 2 ? Async::DelayFrames(500 + i, second.Token())
                                 : Async::DelayRealtime(60.0 + i, second.Token()));
    }
    // A wait whose token is already cancelled ends at the next frame too.
    auto late = Async::Delay(1.0, first.Token());
    first.Cancel();
    auto already = Async::DelayFrames(100, first.Token());
    time.Frame();
    for (auto& task : onFirst) EXPECT_TRUE(task.IsCanceled());
    EXPECT_TRUE(late.IsCanceled());
    EXPECT_TRUE(already.IsCanceled());
    for (auto& task : onSecond) EXPECT_FALSE(task.IsCompleted());
    // The 50 waits on the second token are all that is left.
    EXPECT_EQ(Scheduler::Main().PendingWaits(), 50u);

    // A token whose waits have all ended is no longer watched: cancelling it changes nothing.
    CancellationSource done;
    auto quick = Async::NextFrame(done.Token());
    time.Frame();
    EXPECT_TRUE(quick.IsCompletedSuccessfully());
    done.Cancel();
    time.Frame();
    EXPECT_EQ(Scheduler::Main().PendingWaits(), 50u);

    // Cancelled from another thread: seen at the next frame.
    std::thread([&second] { second.Cancel(); }).join();
    time.Frame();
    for (auto& task : onSecond) EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(Scheduler::Main().PendingWaits(), 0u);
}

Task<void> FrameThenFlag(int frames, std::vector<int>* order, int id) {
    co_await Async::DelayFrames(frames);
    order->push_back(id);
}

// Its second wait begins while the scheduler is resuming the first, which is the case the test of
// ChainedWait needs.
Task<void> ChainedWait(const bool* flag, int* tests) {
    co_await Async::NextFrame();
    co_await WaitForFlag(flag, tests, {});
}

// Calls CancelAll from a coroutine that the scheduler has just resumed, so the waits are removed
// in the middle of its own pass. This task still succeeds, because its own wait had already ended.
Task<void> CancelEverythingAfterAFrame() {
    co_await Async::NextFrame();
    Scheduler::Main().CancelAll();
}

TEST(SchedulerTest, ManyWaitsResumeInTheOrderTheyBegan) {
    VirtualTime time;
    std::vector<int> order;
    std::vector<Task<void>> tasks;
    // 200 waits finishing on different frames, so that finished slots pile up and are swept.
    for (int i = 0; i < 200; ++i) tasks.push_back(FrameThenFlag(1 + (i % 3), &order, i));
    time.Frame();
    // One wait in three lasts a single frame: i = 0, 3, ... 198, which is 67 of them. The other
    // 133 need two or three frames.
    EXPECT_EQ(order.size(), 67u);
    EXPECT_EQ(Scheduler::Main().PendingWaits(), 133u);
    time.Frames(2);
    ASSERT_EQ(order.size(), 200u);
    // Within a frame, waits resume in the order they began.
    for (std::size_t k = 1; k < 67; ++k) EXPECT_LT(order[k - 1], order[k]);
    EXPECT_EQ(Scheduler::Main().PendingWaits(), 0u);

    // A wait begun by a resumed coroutine is first tested at the next frame.
    bool flag = true;
    int tests = 0;
    auto chained = ChainedWait(&flag, &tests);
    time.Frame();
    // This frame ends only the first wait; the condition wait began during it and has to sit it
    // out. The flag is already true, so a single test on the next frame is enough.
    EXPECT_EQ(tests, 0);
    time.Frame();
    EXPECT_EQ(tests, 1);
    EXPECT_TRUE(chained.IsCompletedSuccessfully());

    // Cancelling everything from inside a frame ends the frame safely.
    auto other = Async::Delay(10.0);
    auto cancelling = CancelEverythingAfterAFrame();
    time.Frame();
    EXPECT_TRUE(other.IsCanceled());
    EXPECT_TRUE(cancelling.IsCompletedSuccessfully());
    EXPECT_EQ(Scheduler::Main().PendingWaits(), 0u);
}

TEST(EventTest, RaisesASnapshot) {
    Event<int> event;
    std::vector<int> seen;
    // Declared ahead of the first handler, which captures it by reference and reads it only during
    // Raise, after the real subscription has been stored.
    Event<int>::Subscription second = 0;
    event += [&](int v) {
        seen.push_back(v);
        event.Unsubscribe(second);
        event += [&](int w) { seen.push_back(w * 100); };
    };
    // Assignments group from the right, so the handler is added first and its subscription is then
    // stored in second.
    second = event += [&](int v) { seen.push_back(v * 10); };
    // The first handler removes the second and adds a third while the event is being raised.
    // Neither change affects this round: the second still pushes 10, and the third, which would
    // push 100, is not called.
    event.Raise(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 10}));
}

}  // namespace
}  // namespace Vexo::Engine
