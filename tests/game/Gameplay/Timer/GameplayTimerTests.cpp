/*
 * Races a task against the shared countdown under a scripted clock and checks who wins, the
 * seconds left and what was reported on the way. Each race adds 1.5 s to the delay it is given and
 * is lost once 0.75 s are left. The fixture collects the reports in a list and offers a task that
 * stays pending until a test completes it. Time moves on as a test advances the player.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Gameplay/Timer/GameplayTimer.h"
#include "game/Models/DateTimeTimer.h"
#include "game/Models/GameplayTimerContainer.h"
#include "support/ScriptedPlayer.h"

namespace Vexo {
namespace {

using Testing::ScriptedPlayer;

class GameplayTimerTest : public ::testing::Test {
protected:
    GameplayTimerTest() {
        player.Time().Clock().SetUtcNow(Engine::DateTime::FromParts(2026, 1, 1, 12, 1, 0));
    }

    Task<std::pair<bool, float>> Race(float delay, Task<void> task, CancellationToken token = {},
                                      std::string sound = "chronoQuestion") {
        return GameplayTimer::WrapTaskAsync(
            delay, [this](float left) { reports.push_back(left); }, std::move(task), std::move(sound),
            std::move(token));
    }

    ScriptedPlayer player;
    std::vector<float> reports;
    TaskCompletionSource<void> never;
};

TEST_F(GameplayTimerTest, TwentyFourSecondsReportFromTheMarginDownToThreeQuartersAndAreLostThen) {
    const double start = player.Now();
    const auto race = Race(24.0f, never.Task());
    // Steps of 0.25 s put the countdown on exact quarters, so 24 + 1.5 = 25.5 is the first report
    // and 0.75 the last.
    player.Time().RunUntil([&] { return race.IsCompleted(); }, 2000, 0.25);
    ASSERT_TRUE(race.IsCompletedSuccessfully());
    EXPECT_FALSE(race.Result().first);
    EXPECT_FLOAT_EQ(reports.front(), 25.5f);
    EXPECT_FLOAT_EQ(reports.back(), 0.75f);
    EXPECT_FLOAT_EQ(race.Result().second, 0.75f);
    // 25.5 − 0.75 = 24.75 s, with one step of tolerance.
    EXPECT_NEAR(player.Now() - start, 24.75, 0.25 + 1e-9);
    EXPECT_EQ(player.Sound().Count("play chronoQuestion"), 1);
    EXPECT_EQ(player.Sound().Count("stop chronoQuestion"), 1);
    EXPECT_FALSE(GameplayTimer::Timer().IsActive()) << "the race stops the shared countdown";
}

TEST_F(GameplayTimerTest, AFinishedTaskWinsWithTheFirstReportAndEachStartAddsTheMargin) {
    // The task is already complete, so the race ends inside the call and no frame is run.
    const auto first = Race(24.0f, Task<void>::CompletedTask());
    ASSERT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_TRUE(first.Result().first);
    EXPECT_FLOAT_EQ(first.Result().second, 25.5f);

    // A restart from the seconds kept by the handler adds the margin again.
    const auto restart = Race(first.Result().second, Task<void>::CompletedTask());
    // 25.5 + 1.5 = 27. A caller that restarts from kept seconds thus gains 1.5 s each time.
    EXPECT_FLOAT_EQ(restart.Result().second, 27.0f);

    // The value form hands the task's value over.
    const auto valued = GameplayTimer::WrapTaskAsync<int>(5.0f, {}, Task<int>::FromResult(7), "", {});
    ASSERT_TRUE(valued.IsCompletedSuccessfully());
    EXPECT_EQ(valued.Result(), std::make_tuple(true, 7, 6.5f));
    EXPECT_EQ(player.Sound().Count("play "), 0) << "no key, no tick";
}

TEST_F(GameplayTimerTest, AFreezeHoldsTheValuePausesTheTickAndGivesTheTimeBack) {
    const auto race = Race(24.0f, never.Task());
    player.Time().Advance(2.0, 0.5);
    const float beforeFreeze = reports.back();
    // The freeze lasts until Dispose is called on this scope.
    const auto freeze = SharedData::Get<GameplayTimerContainer>()->freezeTimerScope();
    player.Time().Advance(5.0, 0.5);
    EXPECT_FLOAT_EQ(reports.back(), beforeFreeze) << "no report while frozen";
    EXPECT_EQ(player.Sound().Count("pause chronoQuestion"), 1);
    freeze->Dispose();
    player.Time().Advance(1.0, 0.5);
    EXPECT_EQ(player.Sound().Count("resume chronoQuestion"), 1);
    // 5 s pass frozen and 1 s after that: a countdown without the give-back would be 6 s lower,
    // not about 1. The tolerance is one 0.5 s step.
    EXPECT_NEAR(reports.back(), beforeFreeze - 1.0f, 0.5f + 1e-4f) << "the frozen seconds were given back";
    never.TrySetResult();
    player.Frames(1);
    EXPECT_TRUE(race.Result().first);
}

TEST_F(GameplayTimerTest, AnOutsideStopMakesTheCountdownWinAndTheTaskRunsOn) {
    const auto race = Race(24.0f, never.Task());
    player.Time().Advance(3.0, 0.5);
    const float lastBeforeStop = reports.back();
    GameplayTimer::Timer().Stop();
    player.Frames(2);
    ASSERT_TRUE(race.IsCompletedSuccessfully());
    EXPECT_FALSE(race.Result().first);
    // The outside stop counts as a lost race, with the last reported seconds as the time left.
    EXPECT_FLOAT_EQ(race.Result().second, lastBeforeStop);
    EXPECT_FALSE(never.Task().IsCompleted());
}

TEST_F(GameplayTimerTest, ACancelledRaceEndsCancelledAndLeavesNoHandler) {
    CancellationSource caller;
    const auto race = Race(24.0f, never.Task(), caller.Token());
    player.Frames(3);
    caller.Cancel();
    player.Frames(2);
    EXPECT_TRUE(race.IsCanceled());
    EXPECT_TRUE(GameplayTimer::GetOrCreate().OnResultChanged.Empty());
    EXPECT_FALSE(GameplayTimer::Timer().IsActive());

    // The second race has no report callback, so a growing list could come only from a handler
    // left by the first.
    const std::size_t seen = reports.size();
    const auto later = GameplayTimer::WrapTaskAsync(10.0f, {}, Task<void>::CompletedTask(), "", {});
    EXPECT_TRUE(later.IsCompletedSuccessfully());
    EXPECT_EQ(reports.size(), seen) << "the earlier handler is gone";
}

}  // namespace
}  // namespace Vexo
