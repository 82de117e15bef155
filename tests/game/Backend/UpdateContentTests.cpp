#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <iterator>
#include <random>

#include "BackendFixture.h"
#include "RecordingQuestions.h"
#include "game/Backend/BackendConfig.h"
#include "game/Backend/Endpoints/Content/UpdateConfigStateProvider.h"
#include "game/Backend/UpdateContent.h"
#include "game/DateTimeUtil.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Models/AppConfig.h"
#include "game/Models/UiSpritesSharedData.h"
#include "game/PathUtils.h"
#include "support/ArchiveBuilder.h"

namespace Vexo {
namespace {

using DevServer::ScriptedAnswer;
using Testing::ArchiveBuilder;
using Testing::BackendFixture;
using Testing::RecordingQuestions;
using Testing::TempFolder;

// A device clock years away from the server's.
class FarClock final : public DateTimeUtil::IDateTimeProvider {
public:
    Engine::DateTime Now() const override { return UtcNow(); }
    Engine::DateTime UtcNow() const override { return Engine::DateTime::FromParts(2031, 3, 4, 5, 6, 7); }
};

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string ShippedUpdate() {
    return ReadBytes(VEXO_CONTENT_UPDATE_ARCHIVE);
}

std::string Bytes(const ArchiveBuilder& builder, const TempFolder& folder) {
    return ReadBytes(builder.Write(folder / "built.zip"));
}

class UpdateContentTest : public BackendFixture {
protected:
    UpdateContentTest() {
        states = std::make_shared<UpdateConfigStateProvider>();
        Services::Register<IUpdateConfigStateProvider>(states);
        Services::Register<IQuestionsProvider>(questions);
        SharedData::Get<UiSpritesSharedData>()->Values.clear();
        LogIn();
        server->ClearRequests();
    }

    UpdateContentResult Update() {
        progress.clear();
        return Run(Backend::UpdateContentAsync([this](float value) { progress.push_back(value); }));
    }

    // The values seen, without the transfer's own (between 0 and a quarter) and repeats.
    std::vector<float> Steps() const {
        std::vector<float> steps;
        for (const float value : progress) {
            if (value > 0.0f && value < 0.2499f) continue;
            if (!steps.empty() && std::abs(steps.back() - value) < 1e-4f) continue;
            steps.push_back(value);
        }
        return steps;
    }

    std::string LastQuery() {
        const auto requests = server->Requests();
        for (auto it = requests.rbegin(); it != requests.rend(); ++it) {
            if (it->path == "/api/game/update") {
                auto found = it->query.find("last_update");
                return found == it->query.end() ? "(none)" : found->second;
            }
        }
        return "(no request)";
    }

    std::shared_ptr<UpdateConfigStateProvider> states;
    std::shared_ptr<RecordingQuestions> questions = std::make_shared<RecordingQuestions>();
    std::vector<float> progress;
};

void ExpectSteps(const std::vector<float>& actual, const std::vector<float>& expected) {
    ASSERT_EQ(actual.size(), expected.size()) << ::testing::PrintToString(actual);
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4f) << i;
}

TEST_F(UpdateContentTest, EachWayARunEndsHasItsCodeAndItsProgress) {
    struct Case {
        const char* what;
        std::function<void(DevServer::Server&, const TempFolder&)> publish;
        UpdateContentResult code;
        std::vector<float> steps;
    };
    const std::vector<Case> cases = {
        {"nothing new",
         [](DevServer::Server&, const TempFolder&) {},
         UpdateContentResult::EmptyFile,
         {0.0f, 0.25f, 1.0f}},
        {"server error",
         [](DevServer::Server& server, const TempFolder&) {
             server.Script("/api/game/update", ScriptedAnswer{500, "{}"});
         },
         UpdateContentResult::DownloadFailure,
         {0.0f, 0.25f, 1.0f}},
        {"damaged archive",
         [](DevServer::Server& server, const TempFolder&) {
             server.PublishUpdate(ArchiveBuilder::DamagedBytes(), "2030-01-01 00:00:00");
         },
         UpdateContentResult::UnpackFailure,
         {0.0f, 0.25f, 0.3325f, 1.0f}},
        {"no update config",
         [](DevServer::Server& server, const TempFolder& folder) {
             server.PublishUpdate(Bytes(ArchiveBuilder().File("A9.png", "png"), folder),
                                  "2030-01-02 00:00:00");
         },
         UpdateContentResult::ParseFailure,
         {0.0f, 0.25f, 0.3325f, 0.415f, 0.5f, 1.0f}},
        {"empty update config",
         [](DevServer::Server& server, const TempFolder& folder) {
             server.PublishUpdate(
                 Bytes(ArchiveBuilder().File("update-config.json", R"({"updateData":{}})"), folder),
                 "2030-01-03 00:00:00");
         },
         UpdateContentResult::EmptyConfig,
         {0.0f, 0.25f, 0.3325f, 0.415f, 0.5f, 1.0f}},
        {"the shipped update",
         [](DevServer::Server& server, const TempFolder&) {
             server.PublishUpdate(ShippedUpdate(), "2030-01-04 00:00:00");
         },
         UpdateContentResult::Success,
         {0.0f, 0.25f, 0.3325f, 0.415f, 0.5f, 0.75f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.publish(server.Server(), services.folder);
        EXPECT_EQ(Update(), c.code);
        ExpectSteps(Steps(), c.steps);
    }
}

TEST_F(UpdateContentTest, TheShippedUpdateBringsItsWorldsAndTheirArt) {
    server->PublishUpdate(ShippedUpdate());
    ASSERT_EQ(Update(), UpdateContentResult::Success);

    std::vector<std::string> ids;
    for (const auto& world : services.appConfig->RemoteWorlds) ids.push_back(world->Id);
    EXPECT_EQ(ids, (std::vector<std::string>{"C1", "D1"}));
    ASSERT_FALSE(services.appConfig->RemoteWorlds.front()->Levels.empty());
    EXPECT_TRUE(SharedData::Get<UiSpritesSharedData>()->Values.contains("C1"));
    const UiData& art = SharedData::Get<UiSpritesSharedData>()->Values.at("C1");
    EXPECT_TRUE(std::filesystem::is_regular_file(PathUtils::ContentPath() / "worlds" / art.background));
    EXPECT_FALSE(std::filesystem::exists(services.folder / "cache" / "content.zip"));

    // Nothing new since: the next run is told the merge's server time and gets nothing.
    EXPECT_EQ(Update(), UpdateContentResult::EmptyFile);
}

TEST_F(UpdateContentTest, TheFirstQueryAsksForEverythingSinceTheFirstRelease) {
    EXPECT_EQ(UpdateContent::LastUpdateQuery(Engine::DateTime::FromParts(2020, 10, 16, 7, 13, 0)),
              "2020-10-16%2007:13:00");
    Update();
    EXPECT_EQ(LastQuery(), "2020-10-16 07:13:00");
}

TEST_F(UpdateContentTest, TheLastUpdateIsTheServersClockNotTheDevices) {
    DateTimeUtil::SetProvider(std::make_shared<FarClock>());
    server->PublishUpdate(ShippedUpdate());
    const auto before =
        DevServer::Server::UtcText(std::chrono::system_clock::now() - std::chrono::seconds(2));
    ASSERT_EQ(Update(), UpdateContentResult::Success);
    const auto after = DevServer::Server::UtcText(std::chrono::system_clock::now() + std::chrono::seconds(2));
    DateTimeUtil::SetProvider(nullptr);

    Update();
    const std::string asked = LastQuery();
    EXPECT_GE(asked, before);
    EXPECT_LE(asked, after);
}

TEST_F(UpdateContentTest, ADamagedStateIsSetAsideAndTheRunStartsAfresh) {
    const auto stateFile = PathUtils::ContentPath() / UpdateConfigStateProvider::FileName;
    std::filesystem::create_directories(stateFile.parent_path());
    std::ofstream(stateFile) << "{ not json";
    server->PublishUpdate(ShippedUpdate());

    EXPECT_EQ(Update(), UpdateContentResult::Success);
    EXPECT_EQ(LastQuery(), "2020-10-16 07:13:00");
    int asides = 0;
    for (const auto& entry : std::filesystem::directory_iterator(stateFile.parent_path())) {
        if (entry.path().filename().string().starts_with("UpdateConfig.json.damaged-")) {
            ++asides;
            EXPECT_EQ(TempFolder::Read(entry.path()), "{ not json");
        }
    }
    EXPECT_EQ(asides, 1);
}

TEST_F(UpdateContentTest, AFailedDownloadAfterASuccessIsNoSuccess) {
    server->PublishUpdate(ShippedUpdate());
    ASSERT_EQ(Update(), UpdateContentResult::Success);
    server->Script("/api/game/update", ScriptedAnswer{503, "{}"});
    EXPECT_EQ(Update(), UpdateContentResult::DownloadFailure);
}

TEST_F(UpdateContentTest, AnArchiveBeyondTheCapsStopsAtItsDownloadOrItsUnpack) {
    BackendConfig config = BackendConfig::Current();
    config.MaxContentArchiveBytes = 1000;
    BackendConfig::Use(config);
    std::string noise(2 * 1024 * 1024, '\0');
    std::mt19937 random(3);
    for (char& c : noise) c = static_cast<char>(random());

    // Bigger than any archive within the caps can be: the transfer itself is cut.
    server->PublishUpdate(Bytes(ArchiveBuilder().File("A1.png", noise), services.folder),
                          "2030-01-01 00:00:00");
    EXPECT_EQ(Update(), UpdateContentResult::DownloadFailure);
    // Small enough to download, but it unpacks to more than the cap.
    server->PublishUpdate(Bytes(ArchiveBuilder().File("A1.png", std::string(5000, 'a')), services.folder),
                          "2030-01-02 00:00:00");
    EXPECT_EQ(Update(), UpdateContentResult::UnpackFailure);
    EXPECT_FALSE(std::filesystem::exists(PathUtils::ContentPath() / "worlds" / "A1.png"));
}

TEST_F(UpdateContentTest, ACancelledRunIsAFailedDownload) {
    ScriptedAnswer hang;
    hang.hang = true;
    server->Script("/api/game/update", hang);
    CancellationSource source;
    auto run = Backend::UpdateContentAsync({}, source.Token());
    RunFramesUntil(
        services.time, [this] { return server->CountOf("GET", "/api/game/update") > 0; }, 2.0);
    source.Cancel();
    server->ReleaseHangs();
    EXPECT_EQ(Run(run), UpdateContentResult::DownloadFailure);
}

TEST_F(UpdateContentTest, ALaunchAppliesTheStoredContentOffline) {
    server->PublishUpdate(ShippedUpdate());
    ASSERT_EQ(Update(), UpdateContentResult::Success);
    services.appConfig->RemoteWorlds.clear();
    SharedData::Get<UiSpritesSharedData>()->Values.clear();

    BackendConfig::Use(BackendConfig{});  // offline: no backend address
    Services::Register<IUpdateConfigStateProvider>(std::make_shared<UpdateConfigStateProvider>());
    Run(UpdateContent::ApplyStoredStateAsync());

    ASSERT_EQ(services.appConfig->RemoteWorlds.size(), 2u);
    EXPECT_EQ(services.appConfig->RemoteWorlds.front()->Id, "C1");
    EXPECT_TRUE(SharedData::Get<UiSpritesSharedData>()->Values.contains("D1"));
}

TEST_F(UpdateContentTest, ALaunchWithADamagedStateStartsWithTheBuiltInWorlds) {
    const auto stateFile = PathUtils::ContentPath() / UpdateConfigStateProvider::FileName;
    std::filesystem::create_directories(stateFile.parent_path());
    std::ofstream(stateFile) << "[]";
    Run(UpdateContent::ApplyStoredStateAsync());
    EXPECT_TRUE(services.appConfig->RemoteWorlds.empty());
    EXPECT_FALSE(std::filesystem::exists(stateFile));
}

TEST_F(UpdateContentTest, WorldArtGivenTwiceFailsAfterTheWorldsAndBeforeTheQuestions) {
    UpdateConfigState state;
    auto world = std::make_shared<World>();
    world->Id = "C1";
    state.wordDatas = {world};
    UiData art;
    art.worldId = "C1";
    state.uiDatas = {art, art};
    state.questionDatas = {std::make_shared<Question>()};

    EXPECT_THROW(UpdateContent::ApplyState(state), std::invalid_argument);
    EXPECT_EQ(services.appConfig->RemoteWorlds.size(), 1u);
    EXPECT_TRUE(questions->GetAll().empty());
}

}  // namespace
}  // namespace Vexo
