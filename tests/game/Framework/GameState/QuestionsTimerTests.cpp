/*
 * Checks the countdown clock and the question refill built on it, under a virtual clock that the
 * tests move by hand. The first tests drive a bare DateTimeTimer and the container that can freeze
 * one. The QuestionsTimer tests follow one path: write a saved state to the store, launch fresh
 * services over it, move the clock, call UpdateState and read the shared GameState. The timer and
 * the test hold the same state object, so changes show at once, while the save and the backend
 * sync are checked after two more frames.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/log/Log.h"
#include "game/Backend/Backend.h"
#include "game/Configs/GameplayConfig/GameplayConfigProvider.h"
#include "game/Framework/GameState/QuestionsTimer.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Models/GameplayTimerContainer.h"
#include "support/StateServices.h"

namespace Vexo {
namespace {

using Engine::DateTime;
using Engine::LogCapture;
using Testing::StateServices;

DateTime At(int hour, int minute, int second = 0) {
    return DateTime::FromParts(2026, 3, 7, hour, minute, second);
}

class DateTimeTimerTest : public ::testing::Test {
protected:
    void SetNow(DateTime now) { services.time.Clock().SetUtcNow(now); }

    StateServices services;
    DateTimeTimer timer;
};

TEST_F(DateTimeTimerTest, StoppedTimerAnswersNone) {
    EXPECT_FALSE(timer.IsActive());
    EXPECT_FALSE(timer.StartTime());
    EXPECT_FALSE(timer.EndTime());
    EXPECT_FALSE(timer.Duration());
    EXPECT_FALSE(timer.IsTimeout());
    EXPECT_FALSE(timer.Value());
    EXPECT_FALSE(timer.Iterations());
    EXPECT_EQ(timer.GetIterations(10.0f), 0);
    // A zero duration leaves it stopped.
    timer.Start(0.0f);
    EXPECT_FALSE(timer.IsActive());
}

TEST_F(DateTimeTimerTest, CountsDownByPeriodsAndEndsThreeQuartersOfASecondEarly) {
    SetNow(At(10, 0, 0));
    timer.Start(60.0f);
    EXPECT_EQ(timer.StartTime(), At(10, 0, 0));
    EXPECT_EQ(*timer.EndTime(), At(10, 0, 59).Add(Engine::TimeSpan::FromMilliseconds(250)));

    SetNow(At(10, 0, 59));
    EXPECT_EQ(timer.IsTimeout(), false);
    // Value counts towards the full 60 s and not towards the early end at 59.25 s, so 1 s is left
    // here, not 0.25 s.
    EXPECT_FLOAT_EQ(*timer.Value(), 1.0f);
    SetNow(At(10, 0, 59).Add(Engine::TimeSpan::FromMilliseconds(300)));
    EXPECT_EQ(timer.IsTimeout(), true);

    // 150 s after the start the timer has wrapped round: 150 = 2 * 60 + 30, so two periods are
    // complete and 30 s of the third are left. With a period of 40 s, 150 / 40 = 3.75 gives 3.
    SetNow(At(10, 2, 30));
    EXPECT_FLOAT_EQ(*timer.Value(), 30.0f);
    EXPECT_EQ(timer.Iterations(), 2);
    EXPECT_EQ(timer.GetIterations(40.0f), 3);
    EXPECT_EQ(timer.GetIterations(0.0f), 0);
}

TEST_F(DateTimeTimerTest, StopAnswersWhatWasLeft) {
    SetNow(At(10, 0, 0));
    timer.Start(60.0f);
    SetNow(At(10, 0, 20));
    // The answer is 60 - 20 = 40. Stopping clears the start, so a second Stop has nothing to
    // answer.
    EXPECT_FLOAT_EQ(*timer.Stop(), 40.0f);
    EXPECT_FALSE(timer.Value());
    EXPECT_FALSE(timer.StartTime());
    EXPECT_FALSE(timer.Stop());
}

TEST_F(DateTimeTimerTest, ScopesStartStopAndPause) {
    SetNow(At(10, 0, 0));
    auto scope = timer.Scope(60.0f);
    EXPECT_TRUE(timer.IsActive());
    scope.Dispose();
    EXPECT_FALSE(timer.IsActive());

    timer.Start(60.0f);
    // The pause is measured from the whole second at which it began.
    SetNow(At(10, 0, 10).Add(Engine::TimeSpan::FromMilliseconds(600)));
    auto pause = timer.PauseScope();
    SetNow(At(10, 0, 40).Add(Engine::TimeSpan::FromMilliseconds(600)));
    // The pause runs from 10:00:10 to 10:00:40.6, which is 30.6 s. Disposing adds it to the
    // duration, so the end moves from 10:00:59.25 to 10:01:29.85.
    pause.Dispose();
    // The duration is single precision: 90.6 s is kept to within a few microseconds.
    const auto expected = At(10, 0, 59).Add(Engine::TimeSpan::FromMilliseconds(250 + 30600));
    EXPECT_NEAR(static_cast<double>(timer.EndTime()->Ticks), static_cast<double>(expected.Ticks), 100.0);
}

TEST(GameplayTimerContainerTest, OverlappingFreezesEndAtTheFirstDisposal) {
    GameplayTimerContainer container;
    EXPECT_FALSE(container.freezeTimerState());
    EXPECT_FALSE(container.Value().IsActive());
    auto first = container.freezeTimerScope();
    auto second = container.freezeTimerScope();
    EXPECT_TRUE(container.freezeTimerState());
    // The freeze behaves as one flag, not as a count of open scopes: this lifts it while the first
    // scope is still open, and disposing of that one later changes nothing.
    second->Dispose();
    EXPECT_FALSE(container.freezeTimerState());
    first->Dispose();
    EXPECT_FALSE(container.freezeTimerState());
    container.SetHideTimerAboveValue(5.0f);
    EXPECT_EQ(container.HideTimerAboveValue(), 5.0f);
}

// The refill timer over the real providers: cap 5, a period of 600 s, 1 question a period.
class QuestionsTimerTest : public ::testing::Test {
protected:
    QuestionsTimerTest() {
        services.configs->Add<GameplayConfig>(
            "GameplayConfig",
            R"({"rules": {"maxFreeQuestions": 5, "timeToEarnQuestion": 600, "restorePerDeltaTime": 1}})");
        Backend::ResetCalls();
    }

    // A saved state from an earlier run: `stock` questions, the clock started at `clockStart`.
    void StoreEarlierRun(int stock, std::optional<DateTime> clockStart, std::string startText = {}) {
        GameState saved;
        saved.SetRawQuestions(stock);
        if (clockStart) {
            // Start takes its moment from the shared clock, so the clock has to be set first.
            services.time.Clock().SetUtcNow(*clockStart);
            saved.QuestionsTimer.Start(600.0f);
        }
        if (!startText.empty()) {
            saved.QuestionsTimer.Start(600.0f);
            auto text = Engine::Json::Serialize(saved, true);
            // Skips the 9 characters of "value":" to reach the saved date, which is replaced up to
            // its closing quote. The timer was started above so that there is a date to replace.
            const auto at = text.find("\"value\":\"") + 9;
            text.replace(at, text.find('"', at) - at, startText);
            Engine::Preferences::Store().SetString("GameState", text);
            return;
        }
        services.StoreState(saved);
    }

    // A new run of the game: fresh services and shared objects over the same store.
    void Launch() {
        // Registered anew on each launch so that SharedData makes new objects and does not hand
        // out those of the launch before. The timer works over these providers, so it is fetched
        // after them.
        Services::Register<ISharedDataProvider>(std::make_shared<SharedDataProvider>());
        stateProvider = services.RegisterStateProvider();
        configProvider = std::make_shared<GameplayConfigProvider>();
        Services::Register<IGameplayConfigProvider>(configProvider);
        timer = SharedData::Get<QuestionsTimer>();
        const auto init = timer->InitAsync();
        ASSERT_TRUE(services.time.RunUntilDone(init, 100));
        // A finished task may still have failed; Result throws in that case.
        init.Result();
        state = stateProvider->LoadStateAsync().Result();
    }

    void SetNow(DateTime now) { services.time.Clock().SetUtcNow(now); }

    StateServices services;
    std::shared_ptr<GameStateProvider> stateProvider;
    std::shared_ptr<GameplayConfigProvider> configProvider;
    std::shared_ptr<QuestionsTimer> timer;
    std::shared_ptr<GameState> state;
};

TEST_F(QuestionsTimerTest, UpdateBeforeInitAnswersZeroAndChangesNothing) {
    StoreEarlierRun(2, At(10, 0));
    const auto early = SharedData::Get<QuestionsTimer>();
    SetNow(At(11, 0));
    // Before InitAsync the answer is 0, unlike the -1 of a stopped clock. An hour has passed since
    // the saved start, yet the stored stock stays at 2.
    EXPECT_EQ(early->UpdateState(), 0.0f);
    EXPECT_EQ(early->Timer(), nullptr);
    EXPECT_NE(services.StoredText().find("\"questions\":2"), std::string::npos);
}

TEST_F(QuestionsTimerTest, WorkedExampleRefillsByWholePeriodsAndRestartsFromTheUpdate) {
    StoreEarlierRun(2, At(10, 0));
    Launch();
    SetNow(At(10, 25));
    LogCapture log;
    // 1500 s have passed: 1500 / 600 gives 2 whole periods, and 2 + 2 * 1 = 4 is under the cap of
    // 5. The refill stops the clock, hence -1, and the remaining 300 s are dropped.
    EXPECT_EQ(timer->UpdateState(), -1.0f);
    EXPECT_EQ(state->Questions(), 4);
    EXPECT_FALSE(state->QuestionsTimer.IsActive());
    EXPECT_TRUE(
        log.Contains("[Vexo.Models.QuestionsTimer] state.Questions(2) + iterations(2) * "
                     "config.Rules.RestorePerDeltaTime(1) = 4\nmin = 4"));

    // The refill was saved, then a progress sync started.
    services.time.Frames(2);
    EXPECT_NE(services.StoredText().find("\"questions\":4"), std::string::npos);
    EXPECT_EQ(Backend::SyncProgressCalls(), 1);

    // The next update starts a fresh period at that moment: the third question comes at 10:35.
    EXPECT_NEAR(timer->UpdateState(), 600.0f, 0.5f);
    // 300 s into the period begun at 10:25. Had the dropped 300 s been carried over, a question
    // would be due now.
    SetNow(At(10, 30));
    timer->UpdateState();
    EXPECT_EQ(state->Questions(), 4);
    SetNow(At(10, 35));
    timer->UpdateState();
    EXPECT_EQ(state->Questions(), 5);
    // At the cap the clock stays stopped.
    EXPECT_EQ(timer->UpdateState(), -1.0f);
    SetNow(At(12, 0));
    EXPECT_EQ(timer->UpdateState(), -1.0f);
    EXPECT_EQ(state->Questions(), 5);
}

TEST_F(QuestionsTimerTest, ALongAbsenceFillsUpToTheCap) {
    StoreEarlierRun(2, At(10, 0));
    Launch();
    SetNow(At(11, 0));
    timer->UpdateState();
    // 3600 s make 6 periods; 2 + 6 = 8 is cut to the cap of 5.
    EXPECT_EQ(state->Questions(), 5);
}

TEST_F(QuestionsTimerTest, EdgeCases) {
    struct Case {
        const char* name;
        int stock;
        DateTime now;
        int expectedStock;
        // Seconds the first update should answer; 0 means that the value is not compared.
        float expectedLeft;
        bool clockRunning;
    };
    const std::vector<Case> cases = {
        {"599 s: no refill yet", 2, At(10, 9, 59), 2, 1.0f, true},
        {"at the cap: the clock stops", 5, At(10, 30), 5, -1.0f, false},
        {"above the cap: nothing is taken", 7, At(10, 30), 7, -1.0f, false},
        {"clock moved back: nothing is taken", 3, At(9, 0), 3, 0.0f, true},
    };
    for (const auto& c : cases) {
        StoreEarlierRun(c.stock, At(10, 0));
        Launch();
        SetNow(c.now);
        const float left = timer->UpdateState();
        EXPECT_EQ(state->Questions(), c.expectedStock) << c.name;
        EXPECT_EQ(state->QuestionsTimer.IsActive(), c.clockRunning) << c.name;
        if (c.expectedLeft != 0.0f) {
            EXPECT_FLOAT_EQ(left, c.expectedLeft) << c.name;
        }
        // A second update at the same moment must add nothing, and its answer is negative exactly
        // when the clock is stopped.
        EXPECT_EQ(timer->UpdateState() < 0.0f, !c.clockRunning) << c.name;
        EXPECT_EQ(state->Questions(), c.expectedStock) << c.name;
    }
}

TEST_F(QuestionsTimerTest, AGarbageStartDateFillsToTheCapInsteadOfWrapping) {
    StoreEarlierRun(2, std::nullopt, "not a date");
    Launch();
    // The unreadable date still loads as a running timer. Going from 2 to 5 takes at least three
    // periods, so the elapsed time must count as long, not as zero or negative.
    ASSERT_TRUE(state->QuestionsTimer.IsActive());
    timer->UpdateState();
    EXPECT_EQ(state->Questions(), 5);
}

TEST_F(QuestionsTimerTest, AHugeRestoreRateSaturates) {
    services.configs->Add<GameplayConfig>(
        "GameplayConfig",
        R"({"rules": {"maxFreeQuestions": 2147483647, "timeToEarnQuestion": 1, "restorePerDeltaTime": 2147483647}})");
    // The saved timer was started for 600 s, yet 5 s are enough for a refill below: periods are
    // counted with the configured 1 s, not with the saved duration.
    StoreEarlierRun(10, At(10, 0));
    Launch();
    SetNow(At(10, 0, 5));
    timer->UpdateState();
    // 10 + 5 * 2147483647 does not fit an int, so the sum has to be held at INT_MAX, which is also
    // the cap.
    EXPECT_EQ(state->Questions(), INT_MAX);
}

TEST_F(QuestionsTimerTest, SpendingAQuestionRestartsTheClock) {
    StoreEarlierRun(5, std::nullopt);
    Launch();
    SetNow(At(10, 0));
    EXPECT_EQ(timer->UpdateState(), -1.0f);
    // Falling below the cap through SetQuestions starts the clock at once, without waiting for an
    // update.
    state->SetQuestions(state->Questions() - 1);
    EXPECT_TRUE(state->QuestionsTimer.IsActive());
    EXPECT_FLOAT_EQ(timer->UpdateState(), 600.0f);
}

TEST_F(QuestionsTimerTest, WorksOnTheProvidersCurrentStateAfterAReset) {
    StoreEarlierRun(2, At(10, 0));
    Launch();
    const auto old = state;
    // An account reset replaces the shared state with a fresh empty copy (15 questions).
    ASSERT_TRUE(services.time.RunUntilDone(stateProvider->DeleteStateAsync(), 100));
    const auto fresh = stateProvider->LoadStateAsync().Result();
    ASSERT_NE(fresh, old);

    SetNow(At(10, 25));
    timer->UpdateState();
    services.time.Frames(2);
    // The timer must follow the provider's current state. Had it kept the old one, the 1500 s
    // would have raised that stock from 2 to 4. The fresh 15 is above the cap of 5, so there is no
    // refill and no sync.
    EXPECT_EQ(timer->Timer(), &fresh->QuestionsTimer);
    EXPECT_EQ(old->Questions(), 2);
    EXPECT_EQ(stateProvider->LoadStateAsync().Result(), fresh);
    EXPECT_NE(services.StoredText().find("\"questions\":15"), std::string::npos);
    EXPECT_EQ(Backend::SyncProgressCalls(), 0);
}

}  // namespace
}  // namespace Vexo
