/*
 * Runs small loading sequences on virtual time and compares the exact progress values, the result
 * and what is left in the step list. Steps run in the order added, and each owns an equal share of
 * the range from 0 to 1.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/async/Scheduler.h"
#include "engine/log/Log.h"
#include "game/Framework/LoadingSequence.h"
#include "support/VirtualTime.h"

namespace Vexo {
namespace {

using Testing::VirtualTime;

struct Recorder {
    std::vector<float> values;
    // The sink captures this recorder's address, so a Recorder must stay where it was made: a
    // copy's sink would still fill the original.
    Progress sink = [this](float v) { values.push_back(v); };
};

Task<bool> ReportHalfThenSucceed(Progress progress, CancellationToken token) {
    progress.Report(0.5f);
    co_await Async::NextFrame(token);
    co_return true;
}

Task<bool> Succeed(Progress, CancellationToken) {
    co_return true;
}
Task<bool> Fail(Progress, CancellationToken) {
    co_return false;
}

TEST(LoadingSequenceTest, ProgressValuesOfEachStepShare) {
    VirtualTime time;
    Engine::LogCapture log;
    Recorder recorder;
    LoadingSequence sequence;
    sequence.Add(LoadingSequence::ProgressStep(Succeed))
        .Add(LoadingSequence::ProgressStep(ReportHalfThenSucceed))
        .Add(LoadingSequence::PlainStep([] { return Async::NextFrame(); }))
        .Add(LoadingSequence::ProgressStep(Succeed));
    auto run = sequence.ExcecuteAsync(recorder.sink);
    time.RunUntilDone(run);
    ASSERT_TRUE(run.Result());
    // Four steps own 0.25 each. The second starts at 0.25 and reports half of its share: 0.25 +
    // 0.5 * 0.25 = 0.375. The last 1.0 is the report that closes the run.
    EXPECT_EQ(recorder.values, (std::vector<float>{0.0f, 0.25f, 0.375f, 0.5f, 0.75f, 1.0f, 1.0f}));
    EXPECT_EQ(sequence.Count(), 0u);
    EXPECT_TRUE(log.Contains("[PROF] (LoadingSequence : 1 : 0.00)"));
    // The fourth step waits for nothing itself, so its time counts from the start of the run and
    // covers the two earlier frame waits.
    EXPECT_TRUE(log.Contains("[PROF] (LoadingSequence : 4 : 0.07)"));

    // An empty sequence reports 0 then 1; no sink is fine too.
    Recorder empty;
    EXPECT_TRUE(LoadingSequence().ExcecuteAsync(empty.sink).Result());
    EXPECT_EQ(empty.values, (std::vector<float>{0.0f, 1.0f}));
    EXPECT_TRUE(
        LoadingSequence().Add(LoadingSequence::ProgressStep(Succeed)).ExcecuteAsync(nullptr).Result());
}

TEST(LoadingSequenceTest, FailedStepStopsOnlyWhenAsked) {
    VirtualTime time;
    int laterRuns = 0;
    auto build = [&](LoadingSequence& s) {
        s.Add(LoadingSequence::ProgressStep(Fail)).Add(LoadingSequence::PlainStep([&laterRuns] {
            ++laterRuns;
            return Task<void>::CompletedTask();
        }));
    };

    Recorder goesOn;
    LoadingSequence lenient;
    build(lenient);
    EXPECT_TRUE(lenient.ExcecuteAsync(goesOn.sink, {}, false).Result());
    EXPECT_EQ(laterRuns, 1);
    // The failed step still completes its half of the bar, and the run as a whole answers true.
    EXPECT_EQ(goesOn.values, (std::vector<float>{0.0f, 0.5f, 1.0f, 1.0f}));

    Recorder stops;
    LoadingSequence strict;
    build(strict);
    EXPECT_FALSE(strict.ExcecuteAsync(stops.sink, {}, true).Result());
    EXPECT_EQ(laterRuns, 1);
    // Stopping skips the failed step's 0.5 and goes straight to the closing 1.0.
    EXPECT_EQ(stops.values, (std::vector<float>{0.0f, 1.0f}));
    // The list was cleared: a second run runs nothing.
    EXPECT_TRUE(strict.ExcecuteAsync(nullptr, {}, true).Result());
    EXPECT_EQ(laterRuns, 1);
}

TEST(LoadingSequenceTest, ThrowingStepEndsTheRunAndKeepsTheList) {
    VirtualTime time;
    Recorder recorder;
    LoadingSequence sequence;
    // The lambda is no coroutine, so it throws while being called, before any task exists.
    // ExcecuteAsync still returns normally and the error comes out of Result.
    sequence.Add(
        LoadingSequence::PlainStep([]() -> Task<void> { throw std::runtime_error("unpack failed"); }));
    auto run = sequence.ExcecuteAsync(recorder.sink);
    EXPECT_THROW(run.Result(), std::runtime_error);
    EXPECT_EQ(recorder.values, std::vector<float>{0.0f});
    // Unlike a step that answers false, a throw leaves the steps in the list.
    EXPECT_EQ(sequence.Count(), 1u);
}

}  // namespace
}  // namespace Vexo
