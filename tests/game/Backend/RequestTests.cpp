#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BackendFixture.h"
#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "game/Backend/BackendConfig.h"
#include "game/Backend/Endpoints/Login/LoginData.h"
#include "game/Backend/Endpoints/Promos/PromosConfig.h"
#include "game/Backend/Endpoints/Saves/SyncData.h"
#include "game/Backend/Request.h"
#include "support/TempFolder.h"

namespace Vexo {
namespace {

using DevServer::ScriptedAnswer;
using Engine::LogCapture;
using Testing::BackendFixture;

constexpr const char* Promos = "/api/inapp/promos";
constexpr const char* PromosEndpoint = "api/inapp/promos?platform=android";

ScriptedAnswer Status(int status, std::string body = "{}") {
    ScriptedAnswer answer;
    answer.status = status;
    answer.body = std::move(body);
    return answer;
}

class RequestTest : public BackendFixture {
protected:
    RequestResult<PromosConfig> GetPromos(CancellationToken token = {}) {
        return Run(Request::SendGetAsync<PromosConfig>(PromosEndpoint, token));
    }
};

TEST_F(RequestTest, AnswerReadsTheSameWithByteOrderMarksAndZeroWidthSpacesAround) {
    const std::string json = R"({"packs":[{"original":"a","promo":"b\u200Bc"}],"is_promoted":true})";
    const std::string bom = "\xEF\xBB\xBF", zwsp = "\xE2\x80\x8B";
    for (const std::string& body :
         {json, bom + json, zwsp + bom + zwsp + json + zwsp, json + bom + zwsp + bom}) {
        server->Script(Promos, Status(200, body));
        const auto result = GetPromos();
        SCOPED_TRACE(body);
        ASSERT_TRUE(result.IsSuccess()) << result.Error;
        ASSERT_EQ(result.Data.packs.size(), 1u);
        EXPECT_EQ(result.Data.packs[0].promo,
                  "b\xE2\x80\x8B"
                  "c")
            << "a zero-width space inside a value stays";
        EXPECT_TRUE(result.Data.is_promoted);
    }
}

TEST_F(RequestTest, OutcomesBecomeStatusAndErrorWithoutThrowing) {
    struct Case {
        const char* name;
        ScriptedAnswer answer;
        std::int64_t status;
        std::string error;
    };
    ScriptedAnswer dropped = Status(200, R"({"packs":[]})");
    dropped.drop = true;
    ScriptedAnswer hang;
    hang.hang = true;
    const std::vector<Case> cases = {
        {"parses", Status(200, R"({"is_promoted":true})"), 200, ""},
        {"2xx that is not JSON", Status(200, "<html>"), 200, "Unable to parse result"},
        {"2xx of the wrong shape", Status(201, "[1,2]"), 201, "Unable to parse result"},
        {"empty 2xx", Status(200, ""), 200, "Unable to parse result"},
        {"error status", Status(500, "oops"), 500, "HTTP/1.1 500 Internal Server Error"},
        {"not found", Status(404), 404, "HTTP/1.1 404 Not Found"},
        {"time-out", hang, 400, "Canceled or timeout!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server->Script(Promos, c.answer);
        const auto result = GetPromos();
        EXPECT_EQ(result.StatusCode, c.status);
        EXPECT_EQ(result.Error, c.error);
        EXPECT_EQ(result.IsSuccess(), c.error.empty());
        if (!result.IsSuccess()) {
            EXPECT_TRUE(result.Data.packs.empty() && !result.Data.is_promoted);
        }
        server->ReleaseHangs();
    }
    // A connection cut mid-answer is a failure of the transfer, never a success.
    server->Script(Promos, dropped);
    const auto cut = GetPromos();
    EXPECT_FALSE(cut.IsSuccess());
    EXPECT_FALSE(cut.Error.empty());
}

TEST_F(RequestTest, NoAnswerAtAllIsStatusZeroWithTheClientsText) {
    const std::string url = server.BaseUrl();
    server->Stop();
    const auto result = GetPromos();
    EXPECT_EQ(result.StatusCode, 0);
    EXPECT_NE(result.Error.find("onnect"), std::string::npos) << result.Error;
    EXPECT_FALSE(result.IsSuccess());
}

TEST_F(RequestTest, A401IsAnsweredWithOneDeviceLoginAndOneRepeat) {
    Testing::TempFolder folder;
    const auto file = folder / "download.bin";
    struct Case {
        const char* name;
        const char* method;
        const char* path;
        std::function<std::int64_t()> call;
        int scripted401s;
        bool loginFails;
        std::int64_t status;
        std::size_t logins;
        std::size_t requests;
    };
    auto get = [this] { return Run(Request::SendGetAsync<PromosConfig>(PromosEndpoint)).StatusCode; };
    auto post = [this] {
        return Run(Request::SendPostAsync<SyncData>("api/profile/sync-progress", "{}")).StatusCode;
    };
    auto del = [this] { return Run(Request::SendDeleteAsync("api/profile/apple")).StatusCode; };
    auto login = [this] {
        return Run(Request::SendPostAsync<LoginResultData>("api/profile/auth-device", R"({"device_id":"d"})"))
            .StatusCode;
    };
    auto download = [this, &file] {
        return Run(Request::SendGetDownloadAsync(server.BaseUrl() + PromosEndpoint, file)).StatusCode;
    };
    const std::vector<Case> cases = {
        {"GET", "GET", Promos, get, 1, false, 200, 1, 2},
        {"POST", "POST", "/api/profile/sync-progress", post, 1, false, 200, 1, 2},
        {"DELETE", "DELETE", "/api/profile/apple", del, 1, false, 200, 1, 2},
        {"second 401 is returned", "GET", Promos, get, 2, false, 401, 1, 2},
        {"failed log-in still repeats", "GET", Promos, get, 1, true, 401, 1, 2},
        {"device log-in is never repeated", "POST", "/api/profile/auth-device", login, 1, false, 401, 1, 1},
        {"download", "GET", Promos, download, 1, false, 200, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server->ForgetSessions();
        server->ClearRequests();
        for (int i = 0; i < c.scripted401s; ++i)
            server->Script(c.path, Status(401, R"({"error":"unauthorized"})"));
        if (c.loginFails) server->Script("/api/profile/auth-device", Status(500));
        EXPECT_EQ(c.call(), c.status);
        EXPECT_EQ(Logins(), c.logins);
        EXPECT_EQ(Count(c.method, c.path), c.requests);
    }
    // The repeat of the download went to the same file.
    EXPECT_EQ(Testing::TempFolder::Read(file), R"({"is_promoted":false,"packs":[]})");
}

TEST_F(RequestTest, Parallel401sShareOneLoginAndEachRepeats) {
    LogIn();
    server->ForgetSessions();
    server->ClearRequests();
    std::vector<Task<RequestResult<PromosConfig>>> calls;
    for (int i = 0; i < 3; ++i) calls.push_back(Request::SendGetAsync<PromosConfig>(PromosEndpoint));
    auto sync = Request::SendPostAsync<SyncData>("api/profile/sync-progress", "{}");
    for (auto& call : calls) EXPECT_TRUE(Run(call).IsSuccess());
    EXPECT_TRUE(Run(sync).IsSuccess());
    EXPECT_EQ(Logins(), 1u);
    EXPECT_EQ(Count("GET", Promos), 6u);
}

TEST_F(RequestTest, ACancelledTokenSendsNothingAndACancelDuringTheTransferEndsItAtOnce) {
    CancellationSource before;
    before.Cancel();
    auto early = Request::SendGetAsync<PromosConfig>(PromosEndpoint, before.Token());
    EXPECT_TRUE(early.IsCanceled());

    ScriptedAnswer hang;
    hang.hang = true;
    server->Script(Promos, hang);
    CancellationSource during;
    LogCapture log;
    auto call = Request::SendGetAsync<PromosConfig>(PromosEndpoint, during.Token());
    ASSERT_TRUE(
        Testing::RunFramesUntil(services.time, [this] { return server->CountOf("GET", Promos) == 1; }));
    EXPECT_FALSE(call.IsCompleted());
    during.Cancel();
    EXPECT_TRUE(call.IsCanceled()) << "the transfer is removed at once, not at the next poll";
    EXPECT_EQ(Engine::HttpClient::Main().RunningTransfers(), 0u);
    EXPECT_FALSE(log.Contains("[Request] Failed"));
    server->ReleaseHangs();
    EXPECT_EQ(server->CountOf("GET", Promos), 1u);
}

TEST_F(RequestTest, PostSendsUtf8JsonAndTheOthersSendNoBody) {
    LogIn();
    server->ClearRequests();
    Run(Request::SendPostAsync<SyncData>("api/profile/sync-progress", R"({"achievements":[{"id":"été"}]})"));
    Run(Request::SendGetAsync<PromosConfig>(PromosEndpoint));
    Run(Request::SendDeleteAsync("api/profile/apple"));
    const auto requests = server->Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(requests[0].body, R"({"achievements":[{"id":"été"}]})");
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(requests[i].Header("Content-Type"), "");
        EXPECT_EQ(requests[i].body, "");
    }
    for (const auto& r : requests)
        EXPECT_EQ(r.Header("Authorization"), "") << "no identity beyond the cookie";
}

TEST_F(RequestTest, NoLineCarriesALoginBodyOrTheSessionCookie) {
    LogCapture log;
    LogIn();
    Run(Backend::SyncProgressAsync());
    const auto requests = server->Requests();
    ASSERT_GE(requests.size(), 2u);
    const std::string cookie = requests.back().Header("Cookie");
    ASSERT_NE(cookie.find("sid="), std::string::npos);
    const std::string sid = cookie.substr(cookie.find("sid=") + 4);
    for (const auto& record : log.Records()) {
        EXPECT_EQ(record.text.find(sid), std::string::npos) << record.text;
        EXPECT_EQ(record.text.find(DeviceId), std::string::npos) << record.text;
    }
    EXPECT_TRUE(log.Contains(">> [POST] url='" + server.BaseUrl() + "api/profile/auth-device'"));
}

TEST_F(RequestTest, AnAddressOtherThanHttpsOrLoopbackIsRefusedAndCallsFailAtOnce) {
    struct Case {
        const char* url;
        const char* accepted;
    };
    const std::vector<Case> cases = {
        {"https://api.example.org/", "https://api.example.org/"},
        {"https://api.example.org/v2", "https://api.example.org/v2/"},
        {"http://127.0.0.1:8080/", "http://127.0.0.1:8080/"},
        {"http://127.1.2.3/", "http://127.1.2.3/"},
        {"http://[::1]:9000/", "http://[::1]:9000/"},
        {"http://api.example.org/", nullptr},
        {"http://128.0.0.1/", nullptr},
        {"http://localhost.example.org/", nullptr},
        {"http://127.0.0.1.example.org/", nullptr},
        {"ftp://127.0.0.1/", nullptr},
        {"https://user:secret@api.example.org/", nullptr},
        {"https://api.example.org/?x=", nullptr},
        {"https:///", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        const auto accepted = BackendConfig::Accept(c.url);
        EXPECT_EQ(accepted.has_value(), c.accepted != nullptr);
        if (accepted && c.accepted) {
            EXPECT_EQ(*accepted, c.accepted);
        }
    }

    LogCapture log;
    BackendConfig refused;
    refused.Url = "http://api.example.org/";
    BackendConfig::Use(refused);
    EXPECT_FALSE(BackendConfig::IsOnline());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "[BackendConfig] Backend address refused"));
    auto call = Request::SendGetAsync<PromosConfig>(PromosEndpoint);
    ASSERT_TRUE(call.IsCompleted()) << "an offline call fails at once";
    EXPECT_EQ(call.Result().StatusCode, 0);
    EXPECT_FALSE(call.Result().IsSuccess());
    EXPECT_TRUE(server->Requests().empty());
}

TEST(BackendConfigTest, TheShippedSettingsPlayOffline) {
    BackendConfig::Reset();
    EXPECT_EQ(BackendConfig::Current().Url, "");
    EXPECT_FALSE(BackendConfig::IsOnline());
    EXPECT_EQ(BackendConfig::Current().RequestTimeoutSeconds, 20.0);
    EXPECT_EQ(BackendConfig::Current().ConnectTimeoutSeconds, 10.0);
    BackendConfig::SetOverride("http://127.0.0.1:8080");
    EXPECT_EQ(BackendConfig::BaseUrl(), "http://127.0.0.1:8080/");
    BackendConfig::Reset();
}

}  // namespace
}  // namespace Vexo
