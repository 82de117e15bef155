/*
 * Checks the rules ControllerRunner keeps for the controllers it starts, along with two small
 * helpers, SimpleCache and DisposableContainer. A start hands the controller a token and gives the
 * caller a task; a newer start of the same class, Stop, the caller's token or the end of the run
 * cancels that token. The caller gets the controller's result after a normal end and the default
 * value otherwise, without an exception. Most controllers here record tokens, counts or results in
 * members or statics, and the tests step virtual time by frames to see when each change happens.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/Progress.h"
#include "engine/async/Scheduler.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "game/Framework/Controller/Controller.h"
#include "game/Framework/Disposables/DisposableContainer.h"
#include "game/Framework/Pooling/SimpleCache.h"
#include "support/VirtualTime.h"

namespace Vexo {
namespace {

using Engine::LogCapture;
using Engine::LogLevel;
using Testing::VirtualTime;

// Each test uses controller classes of its own: the runner keeps one instance per class for
// the life of the process.

// Waits for `frames` frames on its token, then sets Result to the run number.
class CountingPopup : public Controller<CountingPopup, int> {
public:
    int runs = 0;
    int frames = 2;
    CancellationToken lastToken;

    // The body runs inside StartAsync up to its first wait, so lastToken is already set when
    // StartAsync returns.
    Task<void> RunAsync(CancellationToken token) override {
        const int run = ++runs;
        lastToken = token;
        co_await Async::DelayFrames(frames, token);
        SetResult(run);
    }
};

TEST(ControllerRunnerTest, NewestStartOfATypeWinsAndKeepsItsSource) {
    VirtualTime time;
    auto first = CountingPopup::StartAsync();
    // The token is copied now because the second start runs on the same instance and overwrites
    // lastToken.
    const CancellationToken firstToken = CountingPopup::GetOrCreate().lastToken;
    auto second = CountingPopup::StartAsync();
    const CancellationToken secondToken = CountingPopup::GetOrCreate().lastToken;

    // The older run is cancelled before the newer one begins.
    EXPECT_TRUE(firstToken.IsCancellationRequested());
    EXPECT_FALSE(secondToken.IsCancellationRequested());

    // The first run ends (by cancellation) on the next frame; the newer run must survive it.
    time.Frame();
    ASSERT_TRUE(first.IsCompletedSuccessfully());
    // The cancelled wait throws before SetResult, so the caller gets 0, the default int, and not
    // run number 1.
    EXPECT_EQ(first.Result(), 0);
    EXPECT_FALSE(secondToken.IsCancellationRequested());
    EXPECT_FALSE(second.IsCompleted());

    // The second run waits for two frames and this is the second one, so it ends here with its own
    // number.
    time.Frame();
    ASSERT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_EQ(second.Result(), 2);
    // A normal end cancels the run's own source too.
    EXPECT_TRUE(secondToken.IsCancellationRequested());
}

// Starts a helper task on its token without awaiting it and returns at once.
class LeavesWorkBehind : public Controller<LeavesWorkBehind> {
public:
    Task<void> background;
    Task<void> RunAsync(CancellationToken token) override {
        // A hundred seconds is far longer than the one frame the test steps, so only cancellation
        // can end this task in time.
        background = Async::Delay(100.0, token);
        co_return;
    }
};

TEST(ControllerRunnerTest, RunThatEndsNormallyCancelsWorkLeftOnItsToken) {
    VirtualTime time;
    auto run = LeavesWorkBehind::StartAsync();
    // RunAsync never waits, so the run is over before StartAsync returns and no frame is needed.
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    // The helper task notices the cancelled token on the next frame.
    time.Frame();
    EXPECT_TRUE(LeavesWorkBehind::GetOrCreate().background.IsCanceled());
}

// Sets Result to true on its first run; throws (or is cancelled) before assigning later.
class FlakyPopup : public Controller<FlakyPopup, bool> {
public:
    // Set on the kept instance between starts; every start in the test runs that same object, so
    // the mode takes effect on the next one.
    enum class Mode { SetTrue, Throw, WaitForCancel, ReturnWithoutAssigning } mode = Mode::SetTrue;
    int resultReads = 0;

    // Counts the runner's reads of the result, which is how the test proves that a failed or
    // cancelled run does not touch it. The tests read the task's Result(), a different method that
    // does not count.
    bool Result() const override {
        ++const_cast<FlakyPopup*>(this)->resultReads;
        return Controller::Result();
    }

    Task<void> RunAsync(CancellationToken token) override {
        switch (mode) {
            case Mode::SetTrue:
                SetResult(true);
                break;
            case Mode::Throw:
                // Waits a frame first, so the error comes after StartAsync has returned and not
                // during the call.
                co_await Async::NextFrame(token);
                throw std::runtime_error("store unreachable");
            case Mode::WaitForCancel:
                co_await Async::Delay(10.0, token);
                break;
            case Mode::ReturnWithoutAssigning:
                break;
        }
    }
};

TEST(ControllerRunnerTest, FailedOrCancelledRunGivesTheDefaultWithoutReadingResult) {
    VirtualTime time;
    LogCapture log;
    auto& popup = FlakyPopup::GetOrCreate();

    auto ok = FlakyPopup::StartAsync();
    ASSERT_TRUE(ok.IsCompletedSuccessfully());
    EXPECT_TRUE(ok.Result());
    EXPECT_EQ(popup.resultReads, 1);

    // A throwing run: logged, swallowed, default result; the stored true is left alone.
    popup.mode = FlakyPopup::Mode::Throw;
    auto thrown = FlakyPopup::StartAsync();
    time.Frame();
    ASSERT_TRUE(thrown.IsCompletedSuccessfully());
    EXPECT_FALSE(thrown.Result());
    EXPECT_EQ(popup.resultReads, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "store unreachable"));
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "[ControllerRunner] Exception occured when running 'FlakyPopup'"));

    // The caller's token cancelled mid-run: no throw, default result.
    popup.mode = FlakyPopup::Mode::WaitForCancel;
    CancellationSource caller;
    // Here the cancel comes from the caller's own token, not from a newer start or Stop. It must
    // still reach the token given to the run.
    auto cancelled = FlakyPopup::StartAsync(caller.Token());
    time.Frame();
    caller.Cancel();
    // The frame after the cancel lets the waiting run notice it and finish.
    time.Frame();
    ASSERT_TRUE(cancelled.IsCompletedSuccessfully());
    EXPECT_FALSE(cancelled.Result());
    EXPECT_EQ(popup.resultReads, 1);

    // The type is idle again, and a run that does not assign returns what the instance held.
    popup.mode = FlakyPopup::Mode::ReturnWithoutAssigning;
    auto again = FlakyPopup::StartAsync();
    ASSERT_TRUE(again.IsCompletedSuccessfully());
    // The true is left over from the first run. The two runs in between returned the default false
    // but did not overwrite the stored value.
    EXPECT_TRUE(again.Result());
}

struct PromptInput {
    std::string text;
    int count = 0;
    // Gives the text that the runner's debug line prints for the input: {"go", 2} becomes "gox2".
    std::string ToString() const { return text + "x" + std::to_string(count); }
};

class EchoPopup : public Controller<EchoPopup, int, PromptInput> {
public:
    Task<void> RunAsync(CancellationToken token) override {
        co_await Async::NextFrame(token);
        // Builds on the result left by the run before: 0 + 3 gives 3, then 3 + 4 gives 7. A runner
        // that cleared the result between runs would give 4.
        SetResult(Result() + Input().count);
    }
};

TEST(ControllerRunnerTest, InputAndResultCarryOverBetweenRuns) {
    VirtualTime time;
    auto first = EchoPopup::StartAsync(PromptInput{"a", 3});
    time.Frame();
    EXPECT_EQ(first.Result(), 3);
    auto second = EchoPopup::StartAsync(PromptInput{"b", 4});
    time.Frame();
    EXPECT_EQ(second.Result(), 7);
    EXPECT_EQ(EchoPopup::GetOrCreate().Input().text, "b");
}

// A screen-like controller that the runner must never keep.
struct FreshCheck : IController<> {
    // This flag makes the runner hand out a new object each time and keep none.
    static constexpr bool IsValueType = true;
    inline static int constructed = 0;
    int runs = 0;
    // Only this constructor counts; a copy made by the implicit copy constructor would not.
    FreshCheck() { ++constructed; }
    Task<void> RunAsync(CancellationToken) override {
        ++runs;
        // A reused object would arrive here with runs at 2.
        EXPECT_EQ(runs, 1);
        co_return;
    }
};

class KeptOnce : public Controller<KeptOnce> {
public:
    Task<void> RunAsync(CancellationToken) override { co_return; }
};

TEST(ControllerRunnerTest, ReferenceControllersAreKeptValueControllersAreFresh) {
    VirtualTime time;
    // Both ways of asking must lead to the same kept object, hence the comparison of addresses.
    EXPECT_EQ(&KeptOnce::GetOrCreate(), &ControllerRunner::GetOrCreate<KeptOnce>());

    FreshCheck::constructed = 0;
    auto a = ControllerRunner::GetOrCreate<FreshCheck>();
    auto b = ControllerRunner::GetOrCreate<FreshCheck>();
    EXPECT_NE(&a, &b);
    auto run1 = ControllerRunner::StartAsync<FreshCheck>();
    auto run2 = ControllerRunner::StartAsync<FreshCheck>();
    EXPECT_TRUE(run1.IsCompletedSuccessfully());
    EXPECT_TRUE(run2.IsCompletedSuccessfully());
    // Two direct requests and two starts, each with an object of its own: 2 + 2 = 4.
    EXPECT_EQ(FreshCheck::constructed, 4);
}

// Counts its instances; a run waits two frames.
class Forgettable : public Controller<Forgettable, int> {
public:
    static inline int constructed = 0;
    Forgettable() { ++constructed; }
    Task<void> RunAsync(CancellationToken token) override {
        co_await Async::DelayFrames(2, token);
        // The count doubles as the number of the instance: 1 for the first object, 2 once it has
        // been forgotten and made again.
        SetResult(constructed);
    }
};

TEST(ControllerRunnerTest, AForgottenInstanceIsMadeAgainButNotWhileARunHoldsIt) {
    VirtualTime time;
    auto run = Forgettable::StartAsync();
    Forgettable* const first = &Forgettable::GetOrCreate();
    // The run is still waiting on its frames and uses the object, so dropping it now would leave
    // the coroutine with a dead instance.
    ControllerRunner::Forget<Forgettable>();
    EXPECT_EQ(&Forgettable::GetOrCreate(), first) << "kept while its run goes";
    time.Frames(3);
    ASSERT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(run.Result(), 1);

    // The earlier request left the object in place, so it is made again now that the run is over.
    ControllerRunner::Forget<Forgettable>();
    auto again = Forgettable::StartAsync();
    time.Frames(3);
    ASSERT_TRUE(again.IsCompletedSuccessfully());
    EXPECT_EQ(again.Result(), 2) << "a fresh instance";
}

class DebuggedPopup : public Controller<DebuggedPopup, bool, PromptInput> {
public:
    Task<void> RunAsync(CancellationToken token) override {
        co_await Async::NextFrame(token);
        SetResult(true);
    }
};

TEST(ControllerRunnerTest, DebugLinesHaveTheirExactForms) {
    VirtualTime time;
    LogCapture log;
    ControllerRunner::Stop<DebuggedPopup>();
    // The switch is static and shared by all controllers. It goes back to false before the first
    // ASSERT after the run, because a failing ASSERT leaves the test at once and would leave the
    // lines on for later tests.
    ControllerRunner::IsDebugging = true;
    ControllerRunner::Stop<DebuggedPopup>();  // nothing registered: no line
    EXPECT_TRUE(log.Records().empty());

    auto run = DebuggedPopup::StartAsync(PromptInput{"go", 2});
    time.Frame();
    ControllerRunner::IsDebugging = false;
    ASSERT_TRUE(run.IsCompleted());

    std::vector<std::string> lines;
    for (const auto& record : log.Records()) lines.push_back(record.text);
    // The order is part of the check: a normal end also goes through Stop, and the result line
    // comes last. The whole list is compared, so an extra line fails too.
    const std::vector<std::string> expected = {
        "[ControllerRunner] DebuggedPopup Input(PromptInput)='gox2'",
        "[ControllerRunner] Start: 'DebuggedPopup'",
        "[ControllerRunner] End: 'DebuggedPopup' canceled=False",
        "[ControllerRunner] Stop: 'DebuggedPopup'",
        "[ControllerRunner] DebuggedPopup Result(bool)='True'",
    };
    EXPECT_EQ(lines, expected);
}

// The shapes the game's controllers take: optional and list results, a function or a progress
// sink as input, a class implementing IController<bool> directly, a popup that stops itself.
class OptionalStep : public Controller<OptionalStep, std::optional<bool>, std::function<int()>> {
public:
    Task<void> RunAsync(CancellationToken) override {
        // The first pair of brackets fetches the function, the second calls it. The lambda returns
        // 2, so the optional holds true.
        SetResult(Input()() > 0);
        co_return;
    }
};
class LetterChoice : public Controller<LetterChoice, std::vector<std::string>, Progress> {
public:
    Task<void> RunAsync(CancellationToken) override {
        Input().Report(1.0f);
        SetResult({"A", "E"});
        co_return;
    }
};
// Has no Controller base, so it stores the answer itself and has no StartAsync of its own; the
// test starts it through the runner and names the result type.
class Confirmation : public IController<bool> {
public:
    bool Result() const override { return answer_; }
    Task<void> RunAsync(CancellationToken) override {
        answer_ = true;
        co_return;
    }

private:
    bool answer_ = false;
};
class SelfStopping : public Controller<SelfStopping, bool> {
public:
    Task<void> RunAsync(CancellationToken token) override {
        // Must be launched before the long delay, as nothing after that line runs until the delay
        // ends. Stop then cancels this run, so SetResult(true) is not reached and the caller gets
        // false.
        Async::Forget(StopSoon(), "SelfStopping");
        co_await Async::Delay(10.0, token);
        SetResult(true);
    }

private:
    static Task<void> StopSoon() {
        // Waits without the run's token, so the helper does not depend on the run it is about to
        // stop.
        co_await Async::NextFrame();
        Stop();
    }
};

TEST(ControllerRunnerTest, SupportsTheGamesControllerShapes) {
    VirtualTime time;
    LogCapture log;
    ControllerRunner::IsDebugging = true;
    auto optional = OptionalStep::StartAsync([] { return 2; });
    float reported = 0.0f;
    auto letters = LetterChoice::StartAsync([&](float v) { reported = v; });
    auto confirmed = ControllerRunner::StartAsync<Confirmation, bool>();
    auto stopped = SelfStopping::StartAsync();
    time.Frames(3);
    ControllerRunner::IsDebugging = false;

    EXPECT_EQ(optional.Result(), std::optional<bool>(true));
    EXPECT_EQ(letters.Result(), (std::vector<std::string>{"A", "E"}));
    EXPECT_EQ(reported, 1.0f);
    EXPECT_TRUE(confirmed.Result());
    ASSERT_TRUE(stopped.IsCompletedSuccessfully());
    EXPECT_FALSE(stopped.Result());
    EXPECT_TRUE(log.Contains("[ControllerRunner] End: 'SelfStopping' canceled=True"));
    EXPECT_TRUE(log.Contains("[ControllerRunner] OptionalStep Result(optional<bool>)='True'"));
}

// Runs for a few frames, then sets Result to the start's ticket. Keeps the tokens of its runs
// still going on, to check that no two of them are ever live (uncancelled) together.
template <int Id>
class RacingPopup : public Controller<RacingPopup<Id>, int, int> {
public:
    inline static std::vector<CancellationToken> going;
    inline static int overlaps = 0;

    Task<void> RunAsync(CancellationToken token) override {
        const int ticket = this->Input();
        // Looks at the other runs before adding its own token, so any uncancelled token found here
        // belongs to an older run that should have been cancelled first.
        for (const auto& other : going) {
            if (!other.IsCancellationRequested()) ++overlaps;
        }
        going.push_back(token);
        // Waits one to four frames: ticket 8 waits 1, ticket 7 waits 4. The cancellation is caught
        // as a value so that the token leaves the list on both paths.
        const bool canceled =
            co_await Async::SuppressCancellationThrow(Async::DelayFrames(1 + ticket % 4, token));
        std::erase(going, token);
        // Thrown on again so that the runner sees a cancelled run and not a normal end with an old
        // result.
        if (canceled) throw OperationCanceled();
        this->SetResult(ticket);
    }
};

// Keeps the ticket beside its task, so that each caller's result can later be compared with the
// number it passed in.
template <int Id>
void StartRacing(std::vector<std::pair<int, Task<int>>>& starts, int ticket, CancellationToken token) {
    starts.emplace_back(ticket, RacingPopup<Id>::StartAsync(ticket, token));
}

TEST(ControllerRunnerTest, RandomStartsStopsAndCancelsKeepEveryCallerWhole) {
    VirtualTime time;
    LogCapture log;
    // A fixed seed gives the same sequence of actions on each run, so a failure can be repeated.
    Engine::Random random(1234);
    std::vector<std::pair<int, Task<int>>> starts[2];
    std::vector<CancellationSource> callers;
    for (int step = 0; step < 400; ++step) {
        // Tickets begin at 1, which leaves 0 free to mean the default result of a cancelled run.
        const int ticket = step + 1;
        switch (random.Range(0, 6)) {
            case 0:
                StartRacing<0>(starts[0], ticket, {});
                break;
            case 1:
                StartRacing<1>(starts[1], ticket, {});
                break;
            case 2:
                // Only type 0 is given caller tokens and stopped from outside; runs of type 1 are
                // cut short just by newer starts.
                callers.emplace_back();
                StartRacing<0>(starts[0], ticket, callers.back().Token());
                break;
            case 3:
                RacingPopup<0>::Stop();
                break;
            case 4:
                // May pick a source that was cancelled before or whose run ended long ago; neither
                // may disturb the run now going on.
                if (!callers.empty()) callers[random.Range(0, static_cast<int>(callers.size()))].Cancel();
                break;
            default:
                time.Frame();
                break;
        }
    }
    // The longest wait is four frames, so ten are enough for the last runs to end.
    time.Frames(10);
    int completed = 0;
    for (int type = 0; type < 2; ++type) {
        for (const auto& [ticket, task] : starts[type]) {
            // Cancelled starts count as successful too: the caller sees the default value and not
            // an exception.
            ASSERT_TRUE(task.IsCompletedSuccessfully()) << "ticket " << ticket;
            // A run either gave its own ticket or the default; never another run's value.
            EXPECT_TRUE(task.Result() == 0 || task.Result() == ticket) << "ticket " << ticket;
            if (task.Result() == ticket) ++completed;
        }
    }
    // Without this the test would also pass if every run were cancelled and gave 0.
    EXPECT_GT(completed, 10);
    // Newest start wins: an older run's token is cancelled before a newer run begins.
    EXPECT_EQ(RacingPopup<0>::overlaps + RacingPopup<1>::overlaps, 0);
    // An empty list shows that each run reached the line that removes its token, cancelled or not.
    EXPECT_TRUE(RacingPopup<0>::going.empty() && RacingPopup<1>::going.empty());
    // Cancellation is not an error and is not logged. This also needs IsDebugging to be off, as
    // the earlier tests leave it.
    EXPECT_TRUE(log.Records().empty());
}

TEST(SimpleCacheTest, CreatesOncePerKeyUntilCleared) {
    int calls = 0;
    SimpleCache<int, std::string> cache([&](const int& key) {
        // Counted before the throw, so failed calls count too: one for key 2, two for key -1, one
        // more for key 2 after Clear, 4 in all.
        ++calls;
        if (key < 0) throw std::invalid_argument("negative");
        return std::to_string(key * 2);
    });
    EXPECT_EQ(cache.Get(2), "4");
    EXPECT_EQ(cache.Get(2), "4");
    EXPECT_EQ(calls, 1);
    EXPECT_THROW(cache.Get(-1), std::invalid_argument);
    EXPECT_THROW(cache.Get(-1), std::invalid_argument);  // a failure is not kept
    EXPECT_EQ(calls, 3);
    cache.Clear();
    EXPECT_EQ(cache.Get(2), "4");
    EXPECT_EQ(calls, 4);
}

TEST(DisposableContainerTest, DisposeResetsToDefault) {
    DisposableContainer<bool> frozen;
    frozen.Init(true);
    EXPECT_TRUE(frozen.Value());
    frozen.Dispose();
    EXPECT_FALSE(frozen.Value());
    // A second Dispose must do no harm and leave the default in place.
    frozen.Dispose();
    EXPECT_FALSE(frozen.Value());
}

}  // namespace
}  // namespace Vexo
