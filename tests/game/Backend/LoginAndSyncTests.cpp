#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BackendFixture.h"
#include "engine/log/Log.h"
#include "game/Backend/SyncProgress.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Models/GameLevel.h"
#include "game/Models/SyncErrorData.h"

namespace Vexo {
namespace {

using DevServer::ScriptedAnswer;
using Engine::LogCapture;
using Testing::BackendFixture;

constexpr const char* SyncPath = "/api/profile/sync-progress";
constexpr const char* EmptyRecord =
    R"({"first_sync":false,"bonuses":{"definitions":0,"bombs":0,"letters":0,"questions":0},"saves":[],"achievements":[]})";

ScriptedAnswer Answer(int status, std::string body = "{}", int delay = 0) {
    ScriptedAnswer answer;
    answer.status = status;
    answer.body = std::move(body);
    answer.delayMilliseconds = delay;
    return answer;
}

class LoginTest : public BackendFixture {};

TEST_F(LoginTest, ANewDeviceGetsAPlayerIdAndTheRecreditsAreAdded) {
    LogIn();
    const std::string id = State()->UserData.VexoId;
    EXPECT_FALSE(id.empty());

    // Stored questions -3, letters 2, bombs 0, definitions 1; two credits waiting.
    auto state = State();
    state->SetRawQuestions(-3);
    state->Letters = 2;
    state->Bombs = 0;
    state->Definitions = 1;
    Run(stateProvider->SaveStateAsync(state));
    server->AddRecredit(DeviceId, {{"bomb", 1}, {"letter", 0}, {"definition", 0}, {"question", 10}});
    server->AddRecredit(DeviceId, {{"bomb", 0}, {"letter", 2}, {"definition", 1}, {"question", 5}});
    LogIn();
    state = State();
    EXPECT_EQ(state->Questions(), 15);
    EXPECT_EQ(state->Letters, 4);
    EXPECT_EQ(state->Bombs, 1);
    EXPECT_EQ(state->Definitions, 2);
    EXPECT_EQ(state->UserData.VexoId, id) << "the device is the same player";
    const auto saved = Engine::Json::Deserialize<GameState>(services.StoredText(), true);
    EXPECT_EQ(saved.RawQuestions(), 15) << "the answer was saved";

    // Credits are handed out once; negative sums lower the bonuses, never the questions below 0.
    server->AddRecredit(DeviceId, {{"bomb", -3}, {"letter", 0}, {"definition", 0}, {"question", -40}});
    LogIn();
    EXPECT_EQ(State()->Questions(), 0);
    EXPECT_EQ(State()->Bombs, -2);
}

TEST_F(LoginTest, AnAnswerWithoutAPlayerIdKeepsTheSavedOne) {
    for (const char* body : {R"({})", R"({"vexo_id":""})", R"({"vexo_id":null,"recredits":null})"}) {
        SCOPED_TRACE(body);
        auto state = State();
        state->UserData.VexoId = "saved-id";
        Run(stateProvider->SaveStateAsync(state));
        server->Script("/api/profile/auth-device", Answer(200, body));
        LogCapture log;
        EXPECT_TRUE(Run(Backend::LoginWithDeviceIdAsync()));
        EXPECT_EQ(State()->UserData.VexoId, "saved-id");
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "the saved player id is kept"));
    }
}

TEST_F(LoginTest, A401ToTheDeviceLoginFailsAtOnceAndBackToBackLoginsKeepOnlyTheLast) {
    server->Script("/api/profile/auth-device", Answer(401));
    EXPECT_FALSE(Run(Backend::LoginWithDeviceIdAsync()));
    EXPECT_EQ(Logins(), 1u);
    EXPECT_TRUE(State()->UserData.VexoId.empty());

    auto first = Backend::LoginWithDeviceIdAsync();
    auto second = Backend::LoginWithDeviceIdAsync();
    EXPECT_FALSE(Run(first));
    EXPECT_TRUE(Run(second));
}

class SyncTest : public BackendFixture {
protected:
    SyncTest() { SyncErrorData::SetDisplayCount(0); }
    ~SyncTest() override { SyncErrorData::SetDisplayCount(0); }

    Task<bool> StartSync(bool isInitial = false, Progress progress = {}) {
        return Backend::SyncProgressAsync(isInitial, isInitial, !isInitial, std::move(progress), {});
    }
};

TEST_F(SyncTest, TheAnswerIsMergedSavedAndAnnounced) {
    LogIn();
    auto state = State();
    state->CompleteLevel("level_1", 300, 80, false);
    Run(stateProvider->SaveStateAsync(state));
    server->Script(SyncPath, Answer(200, R"({"bonuses":{"definitions":0,"bombs":1,"letters":0,"questions":-4},
        "saves":[{"id":"level_1","best_score":100,"best_percent":90,"best_vexo":true,"mission_step":5},
                 {"id":"level_9","best_score":5,"best_percent":150,"best_vexo":false,"mission_step":5}],
        "achievements":[{"id":"ach_1"}]})"));
    int raised = 0;
    std::string savedWhenRaised;
    auto subscription = SyncProgress::OnSuccess.Subscribe([&] {
        ++raised;
        savedWhenRaised = services.StoredText();
    });
    EXPECT_TRUE(Run(StartSync()));
    SyncProgress::OnSuccess.Unsubscribe(subscription);
    state = State();
    EXPECT_EQ(state->Questions(), 0) << "the backend's counts win, also when lower";
    EXPECT_EQ(state->Bombs, 1);
    EXPECT_EQ(state->Letters, 0);
    const auto level1 = state->GetLevel("level_1");
    EXPECT_EQ(level1->BestScore, 300);
    EXPECT_EQ(level1->BestPercent, 90);
    EXPECT_TRUE(level1->BestVexo);
    EXPECT_EQ(state->GetLevel("level_9")->BestPercent, 100);
    EXPECT_EQ(state->GetLevel("level_9")->MissionStep(), 2);
    EXPECT_TRUE(state->GetAchievementData("ach_1")->isAchieved);
    EXPECT_EQ(raised, 1);
    EXPECT_NE(savedWhenRaised.find("level_9"), std::string::npos) << "raised after the save";
    EXPECT_FALSE(SyncProgress::IsRunning());
}

TEST_F(SyncTest, Every401MakesFourPostsAndThreeLoginsAndTheSinkSeesTheSecondRepeat) {
    LogIn();
    server->ClearRequests();
    for (int i = 0; i < 4; ++i) server->Script(SyncPath, Answer(401));
    std::vector<float> progress;
    auto sync = StartSync(false, [&progress](float value) { progress.push_back(value); });
    EXPECT_FALSE(Run(sync));
    EXPECT_EQ(Count("POST", SyncPath), 4u);
    EXPECT_EQ(Logins(), 3u);
    ASSERT_GE(progress.size(), 4u);
    const std::vector<float> tail(progress.end() - 4, progress.end());
    EXPECT_EQ(tail, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_TRUE(SharedData::Get<SyncErrorData>()->ShowSyncError());
}

TEST_F(SyncTest, AFailureRaisesTheSyncErrorFlagOncePerRunAndOnlyWithItsWarning) {
    server->Script(SyncPath, Answer(500));
    EXPECT_FALSE(Run(Backend::SyncProgressAsync(false, false, false, {}, {})));
    EXPECT_FALSE(SharedData::Get<SyncErrorData>()->ShowSyncError());
    server->Script(SyncPath, Answer(500));
    EXPECT_FALSE(Run(StartSync()));
    EXPECT_TRUE(SharedData::Get<SyncErrorData>()->ShowSyncError());
    SharedData::Get<SyncErrorData>()->SetShowSyncError(false);
    server->Script(SyncPath, Answer(500));
    EXPECT_FALSE(Run(StartSync()));
    EXPECT_FALSE(SharedData::Get<SyncErrorData>()->ShowSyncError()) << "one dialog per run";
}

// The local state: 15 questions and 2 of each bonus; the configured initial state: 99 questions,
// no bonuses, levels 1 to 3 completed.
TEST_F(SyncTest, TheInitialSyncSeedsANewPlayerAndKeepsTheLocalStock) {
    struct Case {
        const char* name;
        ScriptedAnswer answer;
        bool result;
        const char* logTail;
        int questions;
        int bombs;
        bool seeded;
    };
    const std::string echoedFlag =
        R"({"first_sync":true,"bonuses":{"definitions":0,"bombs":0,"letters":0,"questions":0},"saves":[],"achievements":[]})";
    const std::vector<Case> cases = {
        {"new remote user", Answer(200, EmptyRecord), true, "Initial Sync: new remote user created", 99, 2,
         true},
        {"new remote user, flag echoed", Answer(200, echoedFlag), true,
         "Initial Sync: new remote user created", 99, 2, true},
        {"old user", Answer(200, R"({"bonuses":{"definitions":1,"bombs":1,"letters":1,"questions":7}})"),
         true, "Initial Sync: old user loaded", 7, 1, false},
        {"failure", Answer(500), false, "Initial Sync: new local user created", 99, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Run(stateProvider->DeleteStateAsync());
        server->Script(SyncPath, c.answer);
        LogCapture log;
        EXPECT_EQ(Run(StartSync(true)), c.result);
        EXPECT_TRUE(log.Contains("[SyncProgress] " + std::string(c.logTail)));
        auto state = State();
        EXPECT_EQ(state->Questions(), c.questions);
        EXPECT_EQ(state->Bombs, c.bombs);
        EXPECT_EQ(state->GetLevel("level_1") != nullptr, c.seeded);
    }
    EXPECT_FALSE(SharedData::Get<SyncErrorData>()->ShowSyncError()) << "the start-up's sync never warns";
}

TEST_F(SyncTest, CountsChangedWhileThePostIsUnderWaySurvive) {
    LogIn();
    server->Script(SyncPath,
                   Answer(200, R"({"bonuses":{"definitions":5,"bombs":5,"letters":5,"questions":10}})", 300));
    auto sync = StartSync();
    EXPECT_TRUE(SyncProgress::IsRunning());
    // The player spends a question and earns two bombs before the answer is in.
    auto spend = stateProvider->ModifyStateAsync([](GameState& s) {
        s.SetQuestions(s.Questions() - 1);
        s.Bombs += 2;
    });
    Run(spend);
    EXPECT_TRUE(Run(sync));
    auto state = State();
    EXPECT_EQ(state->Questions(), 9);
    EXPECT_EQ(state->Bombs, 7);
    EXPECT_EQ(state->Letters, 5);
    EXPECT_FALSE(SyncProgress::IsRunning());
}

TEST_F(SyncTest, ANewerSyncCancelsTheOlderAndIsRunningFollowsTheLastRun) {
    LogIn();
    server->Script(SyncPath, Answer(200, EmptyRecord, 300));
    auto older = StartSync();
    auto newer = StartSync();
    EXPECT_TRUE(SyncProgress::IsRunning());
    EXPECT_FALSE(Run(older));
    EXPECT_TRUE(Run(newer));
    EXPECT_FALSE(SyncProgress::IsRunning());
}

TEST_F(SyncTest, AGameStartedAgainstTheContractServerSeedsThenKeepsItsProgress) {
    LogIn();
    EXPECT_TRUE(Run(StartSync(true)));
    EXPECT_EQ(State()->Questions(), 99) << "a new remote player gets the configured start";
    EXPECT_TRUE(Run(StartSync()));
    const auto kept = server->ProgressOf(DeviceId);
    EXPECT_EQ(kept["bonuses"]["questions"], 99);
    EXPECT_EQ(kept["saves"].size(), 3u);
}

// A game played offline until now reaches the contract server: its first sync keeps its stock.
TEST_F(SyncTest, AGamePlayedOfflineKeepsItsStockAtItsFirstSync) {
    auto state = State();
    state->SetQuestions(50);
    auto level = std::make_shared<GameLevel>();
    level->Id = "level_1";
    level->BestScore = 400;
    level->BestPercent = 80;
    state->CompletedLevels.push_back(level);
    state->IsGameStarted = true;
    Run(stateProvider->SaveStateAsync(state));
    LogIn();
    EXPECT_TRUE(Run(Backend::SyncProgressAsync(true, false, false, {}, {})));
    EXPECT_EQ(State()->Questions(), 50);
    EXPECT_EQ(server->ProgressOf(DeviceId)["bonuses"]["questions"], 50);
}

}  // namespace
}  // namespace Vexo
