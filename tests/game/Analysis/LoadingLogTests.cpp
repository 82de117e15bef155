/*
 * Drives LoadingLogService against the fixture's development server: lines gather in a numbered
 * part, a time-out that is not armed again in time posts the part, and a part that fails waits in
 * a queue to be resent. Stalls are played by advancing services.time by hand, while answers are
 * awaited by running frames until a condition holds. The order matters: a request reaches the
 * server before the client has handled its answer, so tests wait for the log line or the queue
 * before they check the client's state.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "../Backend/BackendFixture.h"
#include "engine/log/Log.h"
#include "game/Analysis/LoadingLogService.h"
#include "support/RealTimeFrames.h"

namespace Vexo {
namespace {

using DevServer::ScriptedAnswer;
using Testing::Answer;
using Testing::BackendFixture;

// Collects six bits per character and emits a byte whenever eight are there. For "UG", 20 and 6
// make 1286 in twelve bits; shifted right by 4 that is 80, "P". Bits already used stay in the word
// but are masked off, and fewer than eight left at the end are dropped.
std::string DecodeBase64(std::string_view text) {
    static constexpr std::string_view Alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes;
    unsigned bits = 0;
    int count = 0;
    for (char c : text) {
        const auto value = Alphabet.find(c);
        if (value == std::string_view::npos) break;  // the padding
        bits = (bits << 6) | static_cast<unsigned>(value);
        count += 6;
        if (count >= 8) {
            count -= 8;
            bytes += static_cast<char>((bits >> count) & 0xFF);
        }
    }
    return bytes;
}

TEST(LoadingLogText, TheIdHasNineDigitsAndTheTextIsAsciiInBase64) {
    EXPECT_EQ(LoadingLogService::FinalId(0), "000000000");
    EXPECT_EQ(LoadingLogService::FinalId(42), "000000042");
    EXPECT_EQ(LoadingLogService::FinalId(999999999), "999999999");

    struct Case {
        std::string_view text;
        std::string_view ascii;
    };
    // The six bytes of the third case are two characters of three bytes each, hence two marks. The
    // literal with the broken byte is split because "b" would otherwise be read as a further hex
    // digit.
    const Case cases[] = {
        {"Device: Pixel 7\n", "Device: Pixel 7\n"},
        {"Device: Pixél\n", "Device: Pix?l\n"},  // one "?" per character, not per byte
        {"\xE6\x97\xA5\xE6\x9C\xAC", "??"},
        {"a\xFF"
         "b",
         "a?b"},  // a broken byte does not stop the text
        {"", ""},
    };
    for (const auto& c : cases) {
        const std::string sent = LoadingLogService::FinalLog(c.text);
        EXPECT_EQ(DecodeBase64(sent), c.ascii) << c.text;
        // Checked apart, because DecodeBase64 stops at the padding and would not notice if it were
        // missing.
        EXPECT_EQ(sent.size() % 4, 0u) << "padded: " << sent;
    }
    // The accented letter takes two bytes in UTF-8 but becomes one mark: "Pix?l" is five bytes, so
    // the last group holds two and ends in one "=".
    EXPECT_EQ(LoadingLogService::FinalLog("Pixél"), "UGl4P2w=");
}

class LoadingLogTest : public BackendFixture {
protected:
    // Counts requests that arrived, failed ones included; server->LogParts() holds just the
    // accepted ones.
    std::size_t LogPosts() { return Count("POST", "/api/logs/"); }
    bool RunUntil(const std::function<bool()>& done) {
        return Testing::RunFramesUntil(services.time, done, 5.0);
    }
    bool RunUntilLogged(std::string_view line) {
        return RunUntil([&] { return capture.Contains(line); });
    }

    // A fixture member, so it is listening before a test builds its service, whose constructor
    // already logs.
    Engine::LogCapture capture;
};

TEST_F(LoadingLogTest, AStallSendsThePartAndTheNextLineStartsAnother) {
    LoadingLogService log;
    EXPECT_TRUE(capture.Contains("[log]: append device infos"));
    ASSERT_GE(log.Id(), 0);
    ASSERT_LT(log.Id(), LoadingLogService::idLimit);
    EXPECT_EQ(log.Part(), 0);

    log.AppendLine("[T=001.000] 37%").SetTimeout(8.0f);
    services.time.Advance(7.9);
    // Arming at 7.9 moves the deadline from 8 to 15.9 seconds: nothing is due at 15.8, and the
    // step to 16.0 passes it.
    log.SetTimeout(8.0f);  // a new whole percent arms it again
    services.time.Advance(7.9);
    EXPECT_EQ(LogPosts(), 0u) << "not stalled yet";
    services.time.Advance(0.2);
    ASSERT_TRUE(RunUntil([&] { return server->LogParts().size() == 1; }));

    const auto part0 = server->LogParts()[0];
    EXPECT_EQ(part0["device_id"], DeviceId);
    EXPECT_EQ(part0["vexo_id"], "") << "no log-in yet";
    EXPECT_EQ(part0["fb_id"], "");
    EXPECT_EQ(part0["apple_id"], "");
    EXPECT_EQ(part0["log_id"], LoadingLogService::FinalId(log.Id()));
    EXPECT_EQ(part0["log_part"], "0");
    const std::string text0 = DecodeBase64(part0["log"].get<std::string>());
    EXPECT_EQ(text0.rfind("AppVersion: ", 0), 0u) << text0;
    EXPECT_NE(text0.find("\nDevice: "), std::string::npos);
    EXPECT_NE(text0.find("\nOS: "), std::string::npos);
    EXPECT_TRUE(text0.ends_with("[T=001.000] 37%\n*** [TIMEOUT TRIGGERED] ***\n")) << text0;
    // The server has the part by now, but the client may still be handling the answer.
    ASSERT_TRUE(RunUntilLogged("[log]: Sent loading log (" + LoadingLogService::FinalId(log.Id()) + " : 0)"));
    services.time.Advance(30);
    EXPECT_EQ(LogPosts(), 1u) << "one send per time-out";

    log.AppendLine("[T=040.000] 38%");
    // The first line after a send opens the next part, which starts with the continue mark in
    // place of the device lines.
    EXPECT_EQ(log.Part(), 1);
    EXPECT_EQ(log.Log(), "*** [CONTINUE] ***\n[T=040.000] 38%\n");

    // The next part carries the backend id of the player logged in since.
    LogIn();
    log.SetTimeout(8.0f);
    services.time.Advance(8.1);
    ASSERT_TRUE(RunUntil([&] { return server->LogParts().size() == 2; }));
    const auto part1 = server->LogParts()[1];
    // Part 1 was begun before the log-in, so the id cannot have been fixed when the part was
    // opened.
    EXPECT_EQ(part1["vexo_id"], State()->UserData.VexoId);
    // Without this, two empty ids would pass the comparison above.
    EXPECT_FALSE(part1["vexo_id"].get<std::string>().empty());
    EXPECT_EQ(part1["log_part"], "1");
    EXPECT_EQ(DecodeBase64(part1["log"].get<std::string>()),
              "*** [CONTINUE] ***\n[T=040.000] 38%\n*** [TIMEOUT TRIGGERED] ***\n");

    // Loading that ends before the next stall sends nothing more.
    log.AppendLine("[T=041.000] 100%").SetTimeout(8.0f);
    // Three of the eight seconds are left when Dispose comes; the 200 seconds below would cover
    // them and two resend intervals.
    services.time.Advance(5);
    log.Dispose();
    EXPECT_EQ(log.Id(), -1);
    EXPECT_EQ(log.Part(), -1);
    EXPECT_TRUE(log.Log().empty());
    const std::size_t posts = LogPosts();
    services.time.Advance(200);
    EXPECT_EQ(LogPosts(), posts);
}

TEST_F(LoadingLogTest, AnyAcceptedAnswerCountsAsSentEvenWithAnEmptyBody) {
    LoadingLogService log;
    server->Script("/api/logs/", Answer(200, ""));
    log.SetTimeout(1.0f);
    services.time.Advance(1.1);
    ASSERT_TRUE(RunUntilLogged("[log]: Sent loading log ("));
    EXPECT_EQ(log.QueuedParts(), 0u);
    log.Dispose();
    services.time.Advance(200);
    EXPECT_EQ(LogPosts(), 1u) << "nothing left to send again";
}

TEST_F(LoadingLogTest, FailedPartsWaitInOrderAndAreResentEvery90SecondsAfterDisposal) {
    LoadingLogService log;
    // Kept here because Dispose sets Id() to -1, while queued parts still go out under the old id.
    const std::string id = LoadingLogService::FinalId(log.Id());
    // A scripted answer serves one request, so each failure below is scripted anew and the last
    // resend is accepted.
    server->Script("/api/logs/", Answer(500));
    log.SetTimeout(1.0f);
    services.time.Advance(1.1);
    ASSERT_TRUE(RunUntilLogged("[log]: Failed to send loading log (" + id + " : 0) - will try again later"));
    EXPECT_EQ(log.QueuedParts(), 1u);
    EXPECT_TRUE(capture.Contains("Failed to send loading log (500 : "));

    // The next stall tries the queue first; its failure queues the new part behind, unsent.
    server->Script("/api/logs/", Answer(500));
    log.AppendLine("stalled again").SetTimeout(1.0f);
    services.time.Advance(1.1);
    ASSERT_TRUE(RunUntilLogged("[log]: Resend fails, new log goes straight to the queue (" + id + " : 1)"));
    EXPECT_EQ(log.QueuedParts(), 2u);
    // The second request is part 0 tried again; part 1 has not been posted.
    EXPECT_EQ(LogPosts(), 2u);
    EXPECT_FALSE(log.IsBusyResending());

    log.Dispose();
    services.time.Advance(89);
    EXPECT_EQ(LogPosts(), 2u) << "no resend before 90 seconds";
    server->Script("/api/logs/", Answer(500));
    // Brings the time since Dispose to 90.5 seconds, just past the interval.
    services.time.Advance(1.5);
    // The count rises when the request arrives, so the wait also covers the client's handling of
    // the failure.
    ASSERT_TRUE(RunUntil([&] { return LogPosts() == 3u && !log.IsBusyResending(); }));
    EXPECT_EQ(log.QueuedParts(), 2u) << "the failed resend keeps both parts";

    services.time.Advance(90);
    ASSERT_TRUE(RunUntil([&] { return log.QueuedParts() == 0u; }));
    const auto parts = server->LogParts();
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0]["log_part"], "0") << "oldest first";
    EXPECT_EQ(parts[1]["log_part"], "1");
    EXPECT_EQ(parts[1]["log_id"], id);
    EXPECT_EQ(DecodeBase64(parts[1]["log"].get<std::string>()),
              "*** [CONTINUE] ***\nstalled again\n*** [TIMEOUT TRIGGERED] ***\n");

    services.time.Advance(300);
    // Three failed requests and two accepted ones.
    EXPECT_EQ(LogPosts(), 5u) << "the resend stops once the queue is empty";
}

TEST_F(LoadingLogTest, AHangingBackendQueuesThePartAfterTheClientTimeOut) {
    LoadingLogService log;
    ScriptedAnswer hang;
    hang.hang = true;
    // The server holds its answer back until ReleaseHangs, so it is the client that has to give
    // up.
    server->Script("/api/logs/", hang);
    log.SetTimeout(1.0f);
    services.time.Advance(1.1);
    ASSERT_TRUE(RunUntilLogged("- will try again later"));
    EXPECT_EQ(log.QueuedParts(), 1u);
    server->ReleaseHangs();
}

}  // namespace
}  // namespace Vexo
