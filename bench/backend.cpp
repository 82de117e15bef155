// The backend's costs on the client:
// - a loopback round trip through the HTTP client and the request layer (GET of the global
//   settings from the in-process contract server), reported as the median time beyond what the
//   server's handler took (goal: under 1 ms);
// - the progress sync's merge of an answer of 2,000 levels and 200 achievements into a state of
//   that size (goal: under 1 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "devserver/lib/DevServer.h"
#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "game/Backend/BackendConfig.h"
#include "game/Backend/Endpoints/GlobalSettings/GlobalSettings.h"
#include "game/Backend/Endpoints/Saves/SyncData.h"
#include "game/Backend/Request.h"
#include "game/Backend/SyncProgress.h"
#include "game/Framework/Services.h"
#include "game/JSON/JsonService.h"
#include "game/Models/AchievementData.h"
#include "game/Models/GameLevel.h"
#include "game/Models/GameState.h"

namespace {

using namespace Vexo;
using Clock = std::chrono::steady_clock;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

void BM_LoopbackRoundTrip(benchmark::State& state) {
    // The game writes its request lines to the console; the bench keeps the cost of making
    // them, not of a terminal.
    auto previous = Engine::Log::SetSink([](const Engine::LogRecord&) {});
    Services::Register<IJsonService>(std::make_shared<JsonService>());
    DevServer::Server server(DevServer::Server::Options{});
    if (!server.Start()) {
        state.SkipWithError("the contract server cannot listen");
        return;
    }
    BackendConfig config;
    config.Url = server.BaseUrl();
    BackendConfig::Use(config);
    auto& client = Engine::HttpClient::Main();

    auto roundTrip = [&client](std::string endpoint) {
        auto call = Request::SendGetAsync<GlobalSettings>(std::move(endpoint));
        while (!call.IsCompleted()) client.Poll();
        return call.Result();
    };
    {
        // A session first, then the connection is warm as a playing game's is.
        Engine::HttpRequest login;
        login.method = Engine::HttpMethod::Post;
        login.url = server.BaseUrl() + "api/profile/auth-device";
        login.body = R"({"device_id":"bench","vexo_id":""})";
        login.contentType = "application/json";
        auto transfer = client.Start(login);
        while (transfer->outcome == Engine::HttpOutcome::Running) client.Poll();
        roundTrip("api/global-settings");
    }

    std::vector<double> beyondServer;
    std::vector<double> totals;
    for (auto _ : state) {
        const double handlerBefore = server.HandlerSeconds();
        const auto start = Clock::now();
        auto result = roundTrip("api/global-settings");
        const double total = std::chrono::duration<double>(Clock::now() - start).count();
        benchmark::DoNotOptimize(result);
        if (!result.IsSuccess()) state.SkipWithError("the round trip failed");
        beyondServer.push_back(total - (server.HandlerSeconds() - handlerBefore));
        totals.push_back(total);
    }
    state.counters["median_beyond_server_us"] = Median(beyondServer) * 1e6;
    state.counters["median_total_us"] = Median(totals) * 1e6;
    client.CloseConnections();
    server.Stop();
    BackendConfig::Reset();
    Engine::Log::SetSink(previous);
}
BENCHMARK(BM_LoopbackRoundTrip)->Unit(benchmark::kMicrosecond)->Iterations(2000);

std::string LevelId(int n) {
    return "level_" + std::to_string(n);
}

// A player with 2,000 levels and 200 achievements, and the backend's answer for the same.
struct Progress {
    Progress() {
        for (int n = 1; n <= 2000; ++n) {
            auto level = std::make_shared<GameLevel>();
            level->Id = LevelId(n);
            level->BestScore = n * 10;
            level->BestPercent = 60;
            local.CompletedLevels.push_back(level);
            // Half better on the server, a few new to this device.
            answer.saves.push_back(
                {LevelId(n % 20 == 0 ? 5000 + n : n), n % 2 ? n * 20 : n, 80, n % 3 == 0, 1});
        }
        for (int a = 0; a < 200; ++a) {
            auto data = std::make_shared<AchievementData>();
            data->id = "achievement_" + std::to_string(a);
            data->progress = 3;
            data->isAchieved = a % 2 == 0;
            local.achievementDatas.push_back(data);
            answer.achievements.push_back({"achievement_" + std::to_string(a)});
        }
        answer.bonuses = std::make_shared<SyncData::Bonuses>(SyncData::Bonuses{3, 4, 5, 60});
        sent = SyncData::FromGameState(local);
    }

    GameState local;
    SyncData answer;
    SyncData sent;
};

void BM_SyncMerge(benchmark::State& state) {
    const Progress progress;
    for (auto _ : state) {
        state.PauseTiming();
        GameState merged = progress.local;
        SyncData received = progress.answer;
        state.ResumeTiming();
        SyncProgress::KeepChangesInFlight(received, progress.sent, progress.sent);
        merged.MergeWithSyncData(received);
        benchmark::DoNotOptimize(merged.CompletedLevels.size());
    }
}
BENCHMARK(BM_SyncMerge)->Unit(benchmark::kMicrosecond);

}  // namespace
