#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Backend/BackendFixture.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/IDeviceIdentity.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/Framework/Configs/IConfigProvider.h"
#include "game/Framework/GameState/GameStateConfig.h"
#include "game/Framework/GameState/GameStateProvider.h"
#include "game/Framework/SaveSystem/PreferencesSaveSystem.h"
#include "game/Framework/Services.h"
#include "game/JSON/JsonService.h"
#include "game/Loading/AuthPleaseController.h"
#include "game/Loading/PromosCheckController.h"
#include "game/Models/GameState.h"
#include "game/PreStartup.h"
#include "support/BootFixture.h"
#include "support/RealTimeFrames.h"
#include "support/RecordingUrlOpener.h"
#include "support/SavedState.h"

namespace Vexo {
namespace {

using Testing::Answer;

constexpr const char* DeviceId = "device-boot-1";
constexpr const char* Reminder = "[AuthPleaseController] ";

// What the game may ask of its backend.
const std::set<std::pair<std::string, std::string>>& ContractPaths() {
    static const std::set<std::pair<std::string, std::string>> paths = {
        {"POST", "/api/profile/auth-device"}, {"POST", "/api/profile/auth-fb"},
        {"POST", "/api/profile/auth-apple"},  {"POST", "/api/profile/sync-progress"},
        {"GET", "/api/inapp/promos"},         {"GET", "/api/inapp/scenarios"},
        {"GET", "/api/global-settings"},      {"GET", "/api/inapp/crosspromo"},
        {"GET", "/api/game/update"},          {"POST", "/api/logs/"}};
    return paths;
}

// A first or later launch of the whole game in-process, with a fixed device. Frames run in real
// time as well, since the backend's answers do; every address the HTTP client opens is kept.
class BootEndToEndTest : public Testing::BootTest {
protected:
    BootEndToEndTest() {
        Engine::IDeviceIdentity::Install(std::make_shared<Testing::FixedDeviceIdentity>(DeviceId));
        Engine::HttpClient::Main().SetStartObserver(
            [this](const std::string& url) { contacted.push_back(url); });
    }
    ~BootEndToEndTest() override {
        Engine::HttpClient::Main().SetStartObserver({});
        Engine::IDeviceIdentity::Install(nullptr);
    }

    void UseServer() { server.emplace(); }

    // The boot from its first scene; the store page is recorded rather than opened once the
    // entry has registered the game's services.
    void Launch() {
        BuildScenes::Load(BuildScenes::Boot);
        ASSERT_TRUE(Until([this] { return harness.Find("LoadingView") != nullptr; }, 10.0));
        Services::Register<Engine::IUrlOpener>(opener);
    }
    bool Until(const std::function<bool()>& done, double realSeconds = 20.0) {
        return Testing::RunFramesUntil(harness.Time(), done, realSeconds);
    }
    bool MenuUp() const { return Shown("MainMenuView/Play"); }
    bool ReminderEnded() const {
        return log.Contains(std::string(Reminder) + "No need to run") ||
               log.Contains(std::string(Reminder) + "Hide View.");
    }
    std::shared_ptr<GameState> State() { return Testing::LoadedState(harness.Time()); }
    int ConfiguredStartingQuestions() {
        auto load = Services::GetService<IConfigProvider>()->LoadConfigAsync<GameStateConfig>({}, true);
        EXPECT_TRUE(Until([&] { return load.IsCompleted(); }, 5.0));
        return load.Result()->GetInitialGameState()->Questions();
    }
    // The index of the first log line holding `fragment`, or -1.
    long LineOf(std::string_view fragment) const {
        const auto& records = log.Records();
        const auto it = std::find_if(records.begin(), records.end(), [&](const Engine::LogRecord& record) {
            return record.text.find(fragment) != std::string::npos;
        });
        return it == records.end() ? -1 : static_cast<long>(it - records.begin());
    }

    // Only the contract's paths reached the server, and no transfer went anywhere else.
    void ExpectOnlyTheContract() {
        const std::string base = server ? server->BaseUrl() : std::string("(no backend)");
        for (const auto& url : contacted) EXPECT_TRUE(url.starts_with(base)) << url;
        if (!server) return;
        EXPECT_FALSE(contacted.empty()) << "the game spoke to its backend";
        for (const auto& request : (*server)->Requests())
            EXPECT_TRUE(ContractPaths().contains({request.method, request.path}))
                << request.method << " " << request.path;
    }

    std::shared_ptr<Testing::RecordingUrlOpener> opener = std::make_shared<Testing::RecordingUrlOpener>();
    std::vector<std::string> contacted;
};

TEST_F(BootEndToEndTest, ANewPlayerLogsInGetsTheStartingStockAndReachesTheMenuWithoutTheReminder) {
    UseServer();
    Launch();
    ASSERT_TRUE(Until([&] { return MenuUp() && ReminderEnded(); }));

    auto state = State();
    ASSERT_NE(state, nullptr);
    EXPECT_FALSE(state->UserData.VexoId.empty()) << "the device log-in stored the player's id";
    EXPECT_EQ((*server)->CountOf("POST", "/api/profile/auth-device"), 1u);
    EXPECT_TRUE(log.Contains("[SyncProgress] Initial Sync: new remote user created"));
    EXPECT_EQ(state->Questions(), ConfiguredStartingQuestions());
    EXPECT_TRUE(state->IsGameStarted);
    EXPECT_FALSE((*server)->ProgressOf(DeviceId).is_null()) << "the initial sync reached the server";
    EXPECT_TRUE(log.Contains(std::string(Reminder) + "No need to run (NeedRun = True && False)."));
    EXPECT_FALSE(Shown("AuthPleaseView"));
    EXPECT_FALSE(Shown("NewVersionPopupView")) << "the server publishes this version";
    ExpectOnlyTheContract();
}

TEST_F(BootEndToEndTest, AReturningPlayerGetsTheServersProgressAndTheReminderOnce) {
    UseServer();
    {
        // An earlier launch: the game started, and progress reported while signed in with neither.
        Services::Register<IJsonService>(std::make_shared<JsonService>());
        GameState earlier;
        earlier.IsGameStarted = true;
        earlier.UserData.VexoId = "vexo-earlier";
        earlier.SetQuestions(3);
        auto save = PreferencesSaveSystem().SaveAsync(GameStateProvider::Key, earlier);
        ASSERT_TRUE(harness.Time().RunUntilDone(save, 30) && save.Result());
        Engine::Preferences::Store().SetInt(AuthPleaseController::PREFS_WAS_AUTHED, AuthPleaseController::NO);
    }
    (*server)->Script("/api/profile/sync-progress",
                      Answer(200, R"({"bonuses":{"definitions":1,"bombs":4,"letters":1,"questions":42}})"));
    Launch();
    ASSERT_TRUE(Until([&] { return MenuUp() && Shown("AuthPleaseView/Card/Ask/Yes"); }));

    EXPECT_EQ(Engine::Preferences::Store().GetInt(AuthPleaseController::PREFS_WAS_AUTHED, 0),
              AuthPleaseController::YES)
        << "stored as soon as the reminder shows";
    EXPECT_FALSE(log.Contains("Initial Sync")) << "a started game syncs as it is";
    auto state = State();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->Questions(), 42) << "the server's progress is merged";
    EXPECT_EQ(state->Bombs, 4);

    harness.Frames(20);
    ASSERT_TRUE(harness.Tap("AuthPleaseView/Card/Ask/Later"));
    ASSERT_TRUE(Until([&] { return log.Contains(std::string(Reminder) + "Hide View."); }, 5.0));
    EXPECT_TRUE(MenuUp()) << "a declined reminder leaves the menu as it was";
    EXPECT_EQ(log.Count(std::string(Reminder) + "Show View."), 1u);
    ExpectOnlyTheContract();
}

TEST_F(BootEndToEndTest, OfflineTheMenuOpensWithTheLocalStockAndThePromotionsAreTriedEvery15Seconds) {
    Launch();
    ASSERT_TRUE(Until([&] { return MenuUp() && ReminderEnded(); }));
    EXPECT_TRUE(log.Contains("[SyncProgress] Initial Sync: new local user created"));
    auto state = State();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->Questions(), ConfiguredStartingQuestions());
    EXPECT_TRUE(state->IsGameStarted);
    EXPECT_EQ(PromosCheckController::LastResult, std::optional<bool>(false));

    const std::string run = "[PromosCheckController] Run";
    EXPECT_EQ(log.Count(run), 1u);
    harness.Advance(14.5);
    EXPECT_EQ(log.Count(run), 1u) << "no retry before 15 s";
    harness.Advance(1.0);
    EXPECT_EQ(log.Count(run), 2u);
    harness.Advance(15.0);
    EXPECT_EQ(log.Count(run), 3u);
    EXPECT_FALSE(Shown("ContentCheckPopupView")) << "a failed content check says nothing at start-up";
    EXPECT_TRUE(MenuUp());
    EXPECT_TRUE(contacted.empty()) << "offline, nothing is sent anywhere";
}

TEST_F(BootEndToEndTest, ANewerVersionOffersTheStoreUntilClosedThenTheMenuAndTheThreeChecksInOrder) {
    UseServer();
    (*server)->Script(
        "/api/global-settings",
        Answer(200, R"({"questions":{"restore_limit":20,"restore_per_deltatime":1,"deltatime":600},
                                      "version":{"ios":"9.0","android":"9.0"}})"));
    Launch();
    ASSERT_TRUE(Until([&] { return Shown("NewVersionPopupView/Card/Ok"); }));
    harness.Frames(20);
    const auto png = std::filesystem::path(VEXO_SOURCE_DIR) / "build" / "screens" / "boot-new-version.png";
    ASSERT_TRUE(harness.SavePng(png));
    EXPECT_FALSE(MenuUp());

    ASSERT_TRUE(harness.Tap("NewVersionPopupView/Card/Ok"));
    harness.Frames(10);
    ASSERT_EQ(opener->opened.size(), 1u) << "OK opens the store page";
    EXPECT_TRUE(opener->opened.front().starts_with("https://")) << opener->opened.front();
    EXPECT_TRUE(Shown("NewVersionPopupView/Card/Ok")) << "and the popup stays up";
    EXPECT_FALSE(MenuUp());
    EXPECT_EQ(LineOf("[ContentCheckController] Run"), -1) << "no check before the popup is closed";

    ASSERT_TRUE(harness.Tap("NewVersionPopupView/Card/Later"));
    ASSERT_TRUE(Until([&] { return MenuUp() && ReminderEnded(); }, 10.0));
    EXPECT_FALSE(Shown("NewVersionPopupView"));
    const long content = LineOf("[ContentCheckController] Run");
    const long promos = LineOf("[PromosCheckController] Run");
    const long reminder = LineOf(std::string(Reminder) + "No need to run");
    EXPECT_NE(content, -1);
    EXPECT_LT(content, promos);
    EXPECT_LT(promos, reminder);
    EXPECT_EQ(opener->opened.size(), 1u);
    ExpectOnlyTheContract();
}

TEST_F(BootEndToEndTest, AHangingServerHoldsTheBootOnlyAsLongAsTheClientsTimeOuts) {
    UseServer();
    DevServer::ScriptedAnswer hang;
    hang.hang = true;
    for (const auto& [method, path] : ContractPaths())
        for (int i = 0; i < 6; ++i) (*server)->Script(path, hang);
    const auto start = std::chrono::steady_clock::now();
    Launch();
    ASSERT_TRUE(Until([&] { return MenuUp() && ReminderEnded(); }, 40.0)) << "the boot goes on offline";
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 20.0) << "a handful of one-second time-outs, not a wait for the server";
    EXPECT_TRUE(log.Contains("[SyncProgress] Initial Sync: new local user created"));
    auto state = State();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->Questions(), ConfiguredStartingQuestions());
    EXPECT_TRUE(state->IsGameStarted);
    EXPECT_GE((*server)->CountOf("POST", "/api/profile/auth-device"), 1u) << "the server was asked";
    ExpectOnlyTheContract();
}

}  // namespace
}  // namespace Vexo
