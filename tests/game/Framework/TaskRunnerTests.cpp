/*
 * Drives a TaskRunner over the steps of a small owner type and checks the order of the steps, the
 * life of their tokens, and what stays queued after a replace, a stop, a failure or an outer
 * cancellation. Flow's steps note their name and token before they first suspend, so a test can
 * read what has begun as soon as ExcecuteAsync returns. Frames pass when VirtualTime is told to
 * advance, which lets a test look at the runner between two steps. The queue and its cancellation
 * source are read back as text, from the log or from ToString().
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/Scheduler.h"
#include "engine/log/Log.h"
#include "game/Framework/TaskRunner.h"
#include "support/VirtualTime.h"

namespace Vexo {
namespace {

using Engine::LogCapture;
using Testing::VirtualTime;

// A level-like owner whose steps record what ran and with which token.
class Flow {
public:
    TaskRunner runner;
    std::vector<std::string> ran;
    // Runs parallel to ran: entry i is the token given to the step named at i. The tokens are kept
    // after their step ends, so a test can still see when the source behind them was cancelled.
    std::vector<CancellationToken> tokens;
    bool waitInB = false;
    bool throwInB = false;

    // The runner's descriptions put this text before the step name, so a step named "A" reads as
    // "FlowA()" in the expected log lines.
    std::string ToString() const { return "Flow"; }

    Task<void> A(CancellationToken token) { return Record("A", token); }
    // With both flags off this finishes without suspending, unlike the other steps, which take a
    // frame. With throwInB alone it fails before any frame has passed.
    Task<void> B(CancellationToken token) {
        ran.push_back("B");
        tokens.push_back(token);
        if (waitInB) co_await Async::Delay(5.0, token);
        if (throwInB) throw std::runtime_error("B failed");
    }
    Task<void> C(CancellationToken token) { return Record("C", token); }
    // Swaps the queue while this step is itself running, so the runner has to pick up C once the
    // step completes.
    Task<void> ReplaceWithC(CancellationToken token) {
        runner.Replace(TaskRunner::Step::Of(this, &Flow::C, "C"));
        return Record("ReplaceWithC", token);
    }

    TaskRunner::Step Step(Task<void> (Flow::*method)(CancellationToken), std::string name) {
        return TaskRunner::Step::Of(this, method, std::move(name));
    }

private:
    // Both entries are written before the await, so a step counts as started in the frame that
    // called it and ends in the next one.
    Task<void> Record(std::string name, CancellationToken token) {
        ran.push_back(std::move(name));
        tokens.push_back(token);
        co_await Async::NextFrame();
    }
};

TEST(TaskRunnerTest, StepsRunInOrderEachWithAFreshToken) {
    VirtualTime time;
    LogCapture log;
    Flow flow;
    flow.runner.Add(flow.Step(&Flow::A, "A")).Add(flow.Step(&Flow::C, "C"));
    // Nothing follows "cts.Canceled=" because the runner holds no source until a step runs.
    EXPECT_TRUE(log.Contains("[TaskRunner] Add() => [queue:[FlowA();\nFlowC()];\ncts.Canceled=]"));

    auto run = flow.runner.ExcecuteAsync({});
    EXPECT_EQ(flow.ran, std::vector<std::string>{"A"});
    EXPECT_TRUE(log.Contains(
        "[TaskRunner] ExcecuteAsync() => token:False [queue:[FlowA();\nFlowC()];\ncts.Canceled=]"));
    // One frame both ends A and starts C, so two tokens are recorded by now while C is still
    // waiting.
    time.Frame();
    // The line for the second step still shows the first step's source, not yet cancelled.
    EXPECT_TRUE(
        log.Contains("[TaskRunner] ExcecuteAsync() => token:False [queue:[FlowC()];\ncts.Canceled=False]"));
    ASSERT_EQ(flow.tokens.size(), 2u);
    EXPECT_TRUE(flow.tokens[0].IsCancellationRequested());
    EXPECT_FALSE(flow.tokens[1].IsCancellationRequested());
    time.Frame();
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    // The last step's source is cancelled at the end of the run too, and the runner then lets go
    // of it, as the empty value in the next check shows.
    EXPECT_TRUE(flow.tokens[1].IsCancellationRequested());
    EXPECT_EQ(flow.runner.ToString(), "[queue:[];\ncts.Canceled=]");
}

TEST(TaskRunnerTest, ReplaceDropsTheRestOfTheQueue) {
    VirtualTime time;
    LogCapture log;
    Flow flow;
    flow.runner.Add(flow.Step(&Flow::ReplaceWithC, "ReplaceWithC")).Add(flow.Step(&Flow::B, "B"));
    auto run = flow.runner.ExcecuteAsync({});
    // The source reads False rather than empty because Replace() is called from inside a running
    // step. B has already gone from the queue.
    EXPECT_TRUE(log.Contains("[TaskRunner] Replace() => [queue:[FlowC()];\ncts.Canceled=False]"));
    time.RunUntilDone(run);
    EXPECT_EQ(flow.ran, (std::vector<std::string>{"ReplaceWithC", "C"}));
}

TEST(TaskRunnerTest, OuterTokenCancelledBeforehandRunsNothing) {
    VirtualTime time;
    LogCapture log;
    Flow flow;
    flow.runner.Add(flow.Step(&Flow::A, "A")).Add(flow.Step(&Flow::B, "B"));
    CancellationSource outer;
    outer.Cancel();
    log.Clear();
    auto run = flow.runner.ExcecuteAsync(outer.Token());
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_TRUE(flow.ran.empty());
    // Two steps were queued but one line is written: the runner sees the cancelled token at the
    // first step and drops the rest.
    EXPECT_EQ(log.Count("token:True"), 1u);
    EXPECT_EQ(flow.runner.ToString(), "[queue:[];\ncts.Canceled=]");
}

TEST(TaskRunnerTest, StopCancelsTheRunningStepAndEmptiesTheQueue) {
    VirtualTime time;
    LogCapture log;

    // The step awaits its token: the run ends cancelled.
    Flow waiting;
    waiting.waitInB = true;
    waiting.runner.Add(waiting.Step(&Flow::B, "B")).Add(waiting.Step(&Flow::C, "C"));
    auto cancelled = waiting.runner.ExcecuteAsync({});
    // Stop() cancels the step's source at once, but the run is checked for its end after a frame,
    // when the wait inside B has given way.
    waiting.runner.Stop();
    EXPECT_TRUE(log.Contains("[TaskRunner] Stop()"));
    EXPECT_TRUE(waiting.tokens[0].IsCancellationRequested());
    time.Frame();
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_EQ(waiting.ran, std::vector<std::string>{"B"});

    // The step ignores its token and completes: the run finds the queue empty and ends normally.
    Flow ignoring;
    ignoring.runner.Add(ignoring.Step(&Flow::A, "A")).Add(ignoring.Step(&Flow::C, "C"));
    auto normal = ignoring.runner.ExcecuteAsync({});
    // A is suspended in Async::NextFrame(), which was not given the token, so it completes in
    // spite of the cancellation.
    ignoring.runner.Stop();
    time.Frame();
    EXPECT_TRUE(normal.IsCompletedSuccessfully());
    EXPECT_EQ(ignoring.ran, std::vector<std::string>{"A"});
}

TEST(TaskRunnerTest, FailingStepKeepsTheRestForTheNextRun) {
    VirtualTime time;
    Flow flow;
    flow.throwInB = true;
    flow.runner.Add(flow.Step(&Flow::B, "B")).Add(flow.Step(&Flow::C, "C"));
    auto failed = flow.runner.ExcecuteAsync({});
    // B throws before it awaits anything, so the run has already failed when the call returns and
    // no frame is needed.
    ASSERT_TRUE(failed.IsFaulted());
    EXPECT_THROW(failed.Result(), std::runtime_error);
    // The failed step's source is left as it was until the next run.
    EXPECT_FALSE(flow.tokens[0].IsCancellationRequested());
    // B left the queue when it started, so a new run goes on with C and does not repeat the failed
    // step.
    EXPECT_EQ(flow.runner.ToString(), "[queue:[FlowC()];\ncts.Canceled=False]");

    auto again = flow.runner.ExcecuteAsync({});
    EXPECT_TRUE(flow.tokens[0].IsCancellationRequested());
    time.RunUntilDone(again);
    EXPECT_TRUE(again.IsCompletedSuccessfully());
    EXPECT_EQ(flow.ran, (std::vector<std::string>{"B", "C"}));

    // An empty queue writes nothing and still cancels a source left behind.
    Flow single;
    single.throwInB = true;
    single.runner.Add(single.Step(&Flow::B, "B"));
    EXPECT_TRUE(single.runner.ExcecuteAsync({}).IsFaulted());
    // Created after the failing run so that the records hold what the second, empty run writes.
    LogCapture log;
    auto empty = single.runner.ExcecuteAsync({});
    EXPECT_TRUE(empty.IsCompletedSuccessfully());
    EXPECT_TRUE(single.tokens[0].IsCancellationRequested());
    EXPECT_TRUE(log.Records().empty());
}

TEST(TaskRunnerTest, OuterCancellationReachesTheStepThroughItsToken) {
    VirtualTime time;
    Flow flow;
    flow.waitInB = true;
    flow.runner.Add(flow.Step(&Flow::B, "B")).Add(flow.Step(&Flow::C, "C"));
    CancellationSource outer;
    auto run = flow.runner.ExcecuteAsync(outer.Token());
    // The step holds a token of its own, yet it reads cancelled at once: the runner links each
    // step's source to the outer token. C is never started.
    outer.Cancel();
    EXPECT_TRUE(flow.tokens[0].IsCancellationRequested());
    time.Frame();
    EXPECT_TRUE(run.IsCanceled());
    EXPECT_EQ(flow.ran, std::vector<std::string>{"B"});
}

}  // namespace
}  // namespace Vexo
