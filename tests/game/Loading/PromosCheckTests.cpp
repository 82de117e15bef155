/*
 * Runs the promos check against a scripted server and counts what it fetches, logs and leaves as
 * its result. That result is static and shared by the controllers, so the fixture resets it before
 * and after each test. A failed check schedules its own retry through the router, and the tests
 * move the clock to see the retry happen, stop after a success or be cancelled by a newer check.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../Backend/BackendFixture.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "game/Framework/Router/SimpleRouter.h"
#include "game/Framework/Services.h"
#include "game/Loading/PromosCheckController.h"
#include "support/RealTimeFrames.h"

namespace Vexo {
namespace {

using Testing::Answer;

// The check against the contract server, its retries run by a real router beside no screen.
class PromosCheckTest : public Testing::BackendFixture {
protected:
    PromosCheckTest() {
        Services::Register<IRouter>(router);
        PromosCheckController::ResetForTests();
        LogIn();
        // Drops whatever the log-in sent, so the fetch counts start at zero.
        server->ClearRequests();
    }
    ~PromosCheckTest() override { PromosCheckController::ResetForTests(); }

    std::size_t Fetches() { return Count("GET", "/api/inapp/promos"); }

    std::shared_ptr<SimpleRouter<PromosCheckController>> router =
        std::make_shared<SimpleRouter<PromosCheckController>>(RouterPlatform{});
    Engine::LogCapture log;
};

TEST_F(PromosCheckTest, TwoChecksTogetherMakeOneFetch) {
    PromosCheckController first, second;
    auto one = first.RunAsync({});
    // Both checks start before a frame runs, so the second finds the first still under way and
    // gives up without a fetch.
    auto two = second.RunAsync({});
    EXPECT_TRUE(two.IsCompletedSuccessfully()) << "the second ends at once";
    EXPECT_TRUE(log.Contains("[PromosCheckController] Not Run (extra instance)"));
    Run(one);
    EXPECT_EQ(Fetches(), 1u);
    EXPECT_EQ(PromosCheckController::LastResult, true);
    EXPECT_TRUE(log.Contains("[PromosCheckController] Result=True"));
}

TEST_F(PromosCheckTest, FailedFetchesAreTriedAgainEvery15SecondsUntilOneSucceeds) {
    // Each failed check fetches twice: the endpoint repeats once after a device log-in.
    for (int i = 0; i < 6; ++i) server->Script("/api/inapp/promos", Answer(500));
    std::vector<double> runs;
    // Called once a frame, this stamps each new "Run" line in the log with the current clock time,
    // so the gaps between runs can be measured afterwards.
    const auto noteRuns = [&] {
        while (runs.size() < log.Count("[PromosCheckController] Run"))
            runs.push_back(Engine::Time::Clock().Time());
    };
    PromosCheckController check;
    auto first = check.RunAsync({});
    ASSERT_TRUE(Testing::RunFramesUntil(
        services.time,
        [&] {
            noteRuns();
            return PromosCheckController::LastResult.value_or(false);
        },
        30.0));
    EXPECT_EQ(runs.size(), 4u) << "three failures, then the fetch that succeeds";
    for (std::size_t i = 1; i < runs.size(); ++i) EXPECT_GE(runs[i] - runs[i - 1], 15.0) << i;
    EXPECT_EQ(Fetches(), 7u);
    // A success ends the chain.
    services.time.Advance(20.0);
    noteRuns();
    EXPECT_EQ(runs.size(), 4u);
    EXPECT_TRUE(first.IsCompletedSuccessfully());
}

TEST_F(PromosCheckTest, ANewCheckCancelsThePendingRetryWait) {
    // Two failures use up one whole check, repeat included, so the next check meets a server that
    // answers.
    server->Script("/api/inapp/promos", Answer(500));
    server->Script("/api/inapp/promos", Answer(500));
    PromosCheckController check;
    auto failed = check.RunAsync({});
    ASSERT_TRUE(
        Testing::RunFramesUntil(services.time, [] { return PromosCheckController::LastResult.has_value(); }));
    EXPECT_EQ(PromosCheckController::LastResult, false);
    PromosCheckController again;
    auto now = again.RunAsync({});
    Run(now);
    EXPECT_EQ(PromosCheckController::LastResult, true);
    services.time.Frames(2);
    // The task of a failed check stays open through its retry wait, which is why it can still be
    // cancelled here.
    EXPECT_TRUE(failed.IsCanceled()) << "the earlier retry wait ends with a cancellation";
    services.time.Advance(20.0);
    // Two fetches from the failed check and one from the new check.
    EXPECT_EQ(Fetches(), 3u) << "no retry of the cancelled wait";
}

}  // namespace
}  // namespace Vexo
