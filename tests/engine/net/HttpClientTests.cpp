/*
 * Runs the HTTP client against a server started in the same process, and once with libraries that
 * cannot serve as libcurl. A test scripts the answer for a path, starts a transfer and polls the
 * client until the outcome is no longer Running, then reads the result from the shared transfer
 * object. The server also records the requests it receives, which shows what was really sent. URL
 * escaping is checked separately at the end.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "devserver/lib/DevServer.h"
#include "engine/log/Log.h"
#include "engine/net/CurlLibrary.h"
#include "engine/net/HttpClient.h"
#include "engine/net/UrlEscape.h"
#include "support/TempFolder.h"
#include "support/VirtualTime.h"

namespace Vexo::Engine {
namespace {

using DevServer::ScriptedAnswer;

// A client of its own, polled by hand, against the contract server.
class HttpClientTest : public ::testing::Test {
protected:
    // EXPECT and not ASSERT, because the fatal form returns from the function and cannot be used
    // in a constructor.
    HttpClientTest() : server(DevServer::Server::Options{}) {
        EXPECT_TRUE(server.Start());
        // The hang test relies on these limits being short: it expects the time-out in less than
        // three seconds, before Wait gives up after five.
        client.SetTimeouts(HttpTimeouts{1.0, 1.0, 1024, 1});
    }
    // Connections are closed and hanging answers released while both members still exist, so that
    // no unanswered request is left when the server is destroyed.
    ~HttpClientTest() override {
        client.CloseConnections();
        server.ReleaseHangs();
    }

    // Drives the client on the test's own thread. When the time runs out the transfer is returned
    // still Running, so the caller's check of the outcome fails instead of the test hanging. A
    // transfer that failed inside Start is returned at once.
    std::shared_ptr<HttpTransfer> Wait(std::shared_ptr<HttpTransfer> transfer, double realSeconds = 5.0) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        while (transfer->outcome == HttpOutcome::Running && std::chrono::steady_clock::now() < end) {
            client.Poll();
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        return transfer;
    }
    // The path has no leading slash, since the base URL already ends in one; Script below does
    // take it, so Get("a") fetches what was scripted for "/a". Without a file the answer is kept
    // in memory.
    std::shared_ptr<HttpTransfer> Get(const std::string& path, std::filesystem::path file = {}) {
        HttpRequest request;
        request.url = server.BaseUrl() + path;
        request.downloadPath = std::move(file);
        return Wait(client.Start(request));
    }
    void Script(const std::string& path, int status, std::string body) {
        ScriptedAnswer answer;
        answer.status = status;
        answer.body = std::move(body);
        server.Script(path, answer);
    }

    // Declared before the client, so it is destroyed after it.
    DevServer::Server server;
    HttpClient client;
};

// The limit is inclusive: exactly MaxAnswerBytes is answered, one byte more fails. It holds for
// memory only, as the same oversized answer is accepted when it goes to a file.
TEST_F(HttpClientTest, AnswersAreKeptInMemoryUpToFourMegabytesOrWrittenToAFile) {
    Script("/a", 200, std::string(HttpClient::MaxAnswerBytes, 'x'));
    auto full = Get("a");
    EXPECT_EQ(full->outcome, HttpOutcome::Answered);
    EXPECT_EQ(full->answer.size(), HttpClient::MaxAnswerBytes);
    EXPECT_EQ(full->progress, 1.0f);

    Script("/a", 200, std::string(HttpClient::MaxAnswerBytes + 1, 'x'));
    auto over = Get("a");
    EXPECT_EQ(over->outcome, HttpOutcome::ProcessingFailed);
    EXPECT_TRUE(over->IsFinished());

    Testing::TempFolder folder;
    Script("/a", 200, std::string(HttpClient::MaxAnswerBytes + 1, 'y'));
    auto file = Get("a", folder / "answer.bin");
    EXPECT_EQ(file->outcome, HttpOutcome::Answered);
    EXPECT_TRUE(file->answer.empty());
    EXPECT_EQ(std::filesystem::file_size(folder / "answer.bin"), HttpClient::MaxAnswerBytes + 1);

    // A file that cannot be opened fails inside Start, so no Wait is needed and nothing is left
    // among the running transfers.
    HttpRequest unwritable;
    unwritable.url = server.BaseUrl() + "a";
    unwritable.downloadPath = folder / "no-such-folder" / "answer.bin";
    EXPECT_EQ(client.Start(unwritable)->outcome, HttpOutcome::ProcessingFailed);
    EXPECT_EQ(client.RunningTransfers(), 0u);
}

TEST_F(HttpClientTest, RedirectsAreNotFollowedAndErrorStatusesNameTheStatusLine) {
    ScriptedAnswer redirect;
    redirect.status = 302;
    server.Script("/moved", redirect);
    auto moved = Get("moved");
    EXPECT_EQ(moved->responseCode, 302);
    EXPECT_EQ(moved->error, "HTTP/1.1 302 Found");
    // One recorded request shows that no second one followed the redirect. This has to be checked
    // before the next Get adds its own.
    EXPECT_EQ(server.Requests().size(), 1u);

    Script("/gone", 410, "");
    EXPECT_EQ(Get("gone")->error, "HTTP/1.1 410 Gone");
}

// The same address answers 200 after the login and 401 once the cookies are cleared, so the cookie
// alone makes the difference.
TEST_F(HttpClientTest, TheSessionCookieGoesWithEveryLaterRequestUntilCleared) {
    HttpRequest login;
    login.method = HttpMethod::Post;
    login.url = server.BaseUrl() + "api/profile/auth-device";
    login.body = R"({"device_id":"d1","vexo_id":""})";
    login.contentType = "application/json";
    ASSERT_EQ(Wait(client.Start(login))->responseCode, 200);
    EXPECT_EQ(Get("api/global-settings")->responseCode, 200);
    // Looks at the latest request only, so it must come before any further one.
    EXPECT_NE(server.Requests().back().Header("Cookie").find("sid="), std::string::npos);
    client.ClearCookies();
    EXPECT_EQ(Get("api/global-settings")->responseCode, 401);
}

TEST_F(HttpClientTest, CancelRemovesATransferAtOnceAndATimeOutEndsAHang) {
    ScriptedAnswer hang;
    hang.hang = true;
    // Scripted twice, once for the transfer that is canceled and once for the one that times out.
    server.Script("/hang", hang);
    server.Script("/hang", hang);
    HttpRequest request;
    request.url = server.BaseUrl() + "hang";
    auto canceled = client.Start(request);
    // One poll lets the transfer get under way, so that a transfer in progress is canceled and not
    // merely a queued one. Cancel then has to take effect without another poll.
    client.Poll();
    client.Cancel(canceled);
    EXPECT_EQ(canceled->outcome, HttpOutcome::Canceled);
    EXPECT_EQ(client.RunningTransfers(), 0u);

    const auto start = std::chrono::steady_clock::now();
    auto timedOut = Wait(client.Start(request));
    EXPECT_EQ(timedOut->outcome, HttpOutcome::TimedOut);
    // IsFinished does not simply mean that the transfer is no longer running: it is false after a
    // time-out, though true for the oversized answer above.
    EXPECT_FALSE(timedOut->IsFinished());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    server.ReleaseHangs();
}

TEST_F(HttpClientTest, ARefusedConnectionIsAFailureWithoutStatus) {
    // The address is taken while the server runs; after Stop nothing listens on that port and the
    // connection is refused.
    const std::string url = server.BaseUrl() + "a";
    server.Stop();
    HttpRequest request;
    request.url = url;
    auto refused = Wait(client.Start(request));
    EXPECT_EQ(refused->outcome, HttpOutcome::ConnectionFailed);
    // Zero stands for no status received at all, which tells this failure from an error status
    // sent by a server.
    EXPECT_EQ(refused->responseCode, 0);
    EXPECT_FALSE(refused->error.empty());
}

TEST_F(HttpClientTest, TheServerRefusesBodiesOverOneMegabyteAndTlsIsNeverSkipped) {
    HttpRequest big;
    big.method = HttpMethod::Post;
    big.url = server.BaseUrl() + "api/profile/sync-progress";
    big.body = std::string(DevServer::Server::MaxBodyBytes + 1, ' ');
    big.contentType = "application/json";
    EXPECT_EQ(Wait(client.Start(big))->responseCode, 413);

    // The contract server speaks no TLS: an https:// address to it fails the handshake.
    HttpRequest secure;
    secure.url = "https://127.0.0.1:" + std::to_string(server.Port()) + "/api/global-settings";
    auto failed = Wait(client.Start(secure));
    EXPECT_EQ(failed->outcome, HttpOutcome::ConnectionFailed);
    EXPECT_EQ(failed->responseCode, 0);
}

// Without a usable libcurl (a file that is not there, or a library that is not libcurl) the
// client still answers every request, at once and with the reason, and says so once.
TEST(HttpClientWithoutCurlTest, EveryTransferFailsAtOnceWithTheReasonLoggedOnce) {
    for (const char* fileName : {"libvexo-no-such-curl.so.4", "libSDL2-2.0.so.0"}) {
        SCOPED_TRACE(fileName);
        // Declared before the client that gets its address, so it outlives that client.
        const CurlLibrary curl(fileName);
        EXPECT_FALSE(curl.IsOpen());
        EXPECT_NE(curl.Error().find(fileName), std::string::npos) << curl.Error();

        LogCapture log;
        HttpClient client(&curl);
        HttpRequest request;
        request.url = "http://127.0.0.1:9/api/version";
        const auto started = client.Start(request);
        EXPECT_EQ(started->outcome, HttpOutcome::ConnectionFailed);
        EXPECT_EQ(started->error, "Can't open libcurl: " + curl.Error());

        // The task must be complete when SendAsync returns, because nobody polls here.
        auto sent = client.SendAsync(request, {}, CancellationToken::None());
        ASSERT_TRUE(sent.IsCompletedSuccessfully());
        EXPECT_EQ(sent.Result()->outcome, HttpOutcome::ConnectionFailed);
        EXPECT_EQ(client.RunningTransfers(), 0u);
        // Start and SendAsync both failed, yet the reason is logged once; each caller still gets
        // it from its own transfer.
        EXPECT_EQ(log.Count("[HttpClient] Can't open libcurl: " + curl.Error()), 1u);

        // Both calls must also be harmless when there is no library behind the client.
        client.ClearCookies();
        client.CloseConnections();
    }
}

// Works byte by byte with lower-case hex digits: = becomes %3d, and é, two bytes in UTF-8, becomes
// %c3%a9. A space becomes a plus sign, as in form data.
TEST(UrlEscapeTest, EscapesEverythingButLettersDigitsAndAFewMarks) {
    EXPECT_EQ(UrlEscape("level_1.a-b"), "level_1.a-b");
    EXPECT_EQ(UrlEscape("a b&c=d"), "a+b%26c%3dd");
    EXPECT_EQ(UrlEscape("é"), "%c3%a9");
}

}  // namespace
}  // namespace Vexo::Engine
