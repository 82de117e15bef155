#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/async/Progress.h"
#include "engine/async/Task.h"

namespace Vexo::Engine {

class CurlLibrary;

enum class HttpMethod : std::uint8_t { Get, Post, Delete, Put };
std::string_view ToString(HttpMethod method);

// How long a transfer may take. API calls end after `totalSeconds`; a download has no total
// limit but ends when it moves slower than `lowSpeedBytesPerSecond` for `lowSpeedSeconds`.
struct HttpTimeouts {
    double connectSeconds = 10.0;
    double totalSeconds = 20.0;
    long lowSpeedBytesPerSecond = 1024;
    long lowSpeedSeconds = 20;
};

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    // Sent only for a POST or a PUT, with `contentType`.
    std::string body;
    std::string contentType;
    // More header lines ("Name: value"), for callers other than the backend's.
    std::vector<std::string> headers;
    // Set: the answer goes to this file (created or replaced) and has no total time limit.
    // Empty: the answer is kept in memory, up to MaxAnswerBytes.
    std::filesystem::path downloadPath;
    // With `downloadPath`: a download past this many bytes ends as ProcessingFailed (a server
    // that sends without end never fills the disk). 0: no limit.
    std::uint64_t maxDownloadBytes = 0;
};

// How a transfer ended.
enum class HttpOutcome : std::uint8_t {
    Running,
    // An HTTP answer arrived; `responseCode` holds its status.
    Answered,
    // No HTTP answer: refused, name resolution, TLS, a dropped connection (response code 0,
    // or the code of an answer cut short).
    ConnectionFailed,
    // The answer arrived but could not be kept (too large, the file could not be written).
    ProcessingFailed,
    // A time-out ended it before it finished.
    TimedOut,
    Canceled,
};

// One transfer as its caller sees it. Filled on the main thread by HttpClient::Poll.
struct HttpTransfer {
    HttpRequest request;
    HttpOutcome outcome = HttpOutcome::Running;
    long responseCode = 0;
    // The client's text for a failed transfer: "HTTP/1.1 404 Not Found" for an error status,
    // libcurl's text for the rest; empty after a 2xx answer.
    std::string error;
    std::string answer;
    bool hasAnswerBody = false;
    float progress = 0.0f;
    // The answer's "Date" header as Unix seconds: the server's clock when it answered. None
    // when the answer had no readable one.
    std::optional<std::int64_t> dateUnixSeconds;

    bool IsFinished() const {
        return outcome != HttpOutcome::Running && outcome != HttpOutcome::TimedOut &&
               outcome != HttpOutcome::Canceled;
    }
    bool IsHttpError() const {
        return outcome == HttpOutcome::Answered && (responseCode < 200 || responseCode >= 300);
    }
};

// The HTTP client of the process, over one libcurl multi handle that Poll drives without
// blocking; the application polls it once a frame (tests may poll by hand). All its transfers
// share a cookie jar kept in memory for the run (the backend's session), resolved names and
// TLS sessions. TLS peers are always verified; redirects are never followed; only http and
// https are spoken. Everything runs on the main thread. libcurl is opened by the first
// transfer (see CurlLibrary::Main): a client that never sends never loads it.
// When libcurl cannot be opened, that is logged once and every transfer ends at once as
// ConnectionFailed, its error saying why.
class HttpClient {
public:
    static constexpr std::size_t MaxAnswerBytes = 4u * 1024u * 1024u;

    // Speaks through `library` (tests give one that failed to open); none: the process's.
    explicit HttpClient(const CurlLibrary* library = nullptr);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The client the game uses, polled by the frame loop.
    static HttpClient& Main();

    void SetTimeouts(HttpTimeouts timeouts) { timeouts_ = timeouts; }
    const HttpTimeouts& Timeouts() const { return timeouts_; }

    // Starts a transfer; it moves on with every Poll.
    std::shared_ptr<HttpTransfer> Start(HttpRequest request);
    // Removes the transfer at once; it ends as Canceled. Nothing happens to a finished one.
    void Cancel(const std::shared_ptr<HttpTransfer>& transfer);

    // Starts a transfer and completes when it has ended in any way but a cancellation; a
    // cancelled token removes it at once and the task ends as cancelled. `progress` (may be
    // empty) sees the transfer's progress from 0 to 1 after every poll that moved it.
    Task<std::shared_ptr<HttpTransfer>> SendAsync(HttpRequest request, Progress progress,
                                                  CancellationToken token);

    // Moves every transfer on and completes those that ended.
    void Poll();
    std::size_t RunningTransfers() const { return running_.size(); }
    // Cancels every running transfer (shutdown, test tear-down).
    void CancelAll();
    // Cancels every running transfer and closes the connections kept open for reuse.
    void CloseConnections();
    // Forgets the session cookies (as a fresh start of the app would).
    void ClearCookies();
    // Sees the address of every transfer as it starts, so that a test can tell every host the
    // game contacts. Empty: nobody looks.
    void SetStartObserver(std::function<void(const std::string& url)> observer) {
        startObserver_ = std::move(observer);
    }

private:
    struct Running;

    // Opens the multi and share handles at the first transfer; false when libcurl is unusable.
    bool Connect();
    void Finish(void* easy, int code);
    void Remove(void* easy);

    const CurlLibrary* curl_;
    bool loggedUnusable_ = false;
    void* multi_ = nullptr;
    void* share_ = nullptr;
    HttpTimeouts timeouts_;
    std::function<void(const std::string& url)> startObserver_;
    std::unordered_map<void*, std::unique_ptr<Running>> running_;
};

}  // namespace Vexo::Engine
