/*
 * Runs HTTP transfers on one libcurl multi handle, driven by Poll from the frame loop. Start sets
 * up a Running for a request and files it in running_ under its easy handle; Poll lets libcurl
 * work, which calls back into Running, and passes the ended transfers to Finish. Finish and Cancel
 * take the entry out through Remove before they complete the task, because whoever is told may
 * call the client again. The HttpTransfer is shared with the caller and outlives its Running, and
 * the share handle carries cookies, DNS results and TLS sessions from one transfer to the next.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <cstdio>
#include <utility>
#include <vector>

#include "engine/async/Scheduler.h"
#include "engine/core/FrameLoop.h"
#include "engine/log/Log.h"
#include "engine/net/CurlLibrary.h"

namespace Vexo::Engine {

namespace {

// Before the engine's systems, so that what a transfer completes is seen by this frame.
constexpr int PollOrder = 50;

CURL* Easy(void* handle) {
    return static_cast<CURL*>(handle);
}
CURLM* Multi(void* handle) {
    return static_cast<CURLM*>(handle);
}
CURLSH* Share(void* handle) {
    return static_cast<CURLSH*>(handle);
}

// Rounds to the nearest millisecond: 0.0126 s becomes 12.6 + 0.5, cut to 13. Zero and less give 0,
// which libcurl takes as no limit for a whole transfer and as its own default for connecting.
long Milliseconds(double seconds) {
    return seconds <= 0.0 ? 0L : static_cast<long>(seconds * 1000.0 + 0.5);
}

}  // namespace

std::string_view ToString(HttpMethod method) {
    switch (method) {
        case HttpMethod::Get:
            return "GET";
        case HttpMethod::Post:
            return "POST";
        case HttpMethod::Delete:
            return "DELETE";
        case HttpMethod::Put:
            return "PUT";
    }
    return "GET";
}

// What one transfer needs while libcurl works on it. libcurl holds raw pointers to this object and
// to errorText, so it lives on the heap at a fixed address and must last until its easy handle is
// detached.
struct HttpClient::Running {
    explicit Running(const CurlLibrary& library) : curl(library) {}

    const CurlLibrary& curl;
    std::shared_ptr<HttpTransfer> transfer;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::FILE* file = nullptr;
    bool tooLarge = false;
    bool fileFailed = false;
    std::uint64_t written = 0;
    std::string statusLine;
    char errorText[CURL_ERROR_SIZE] = {};
    // Starts below any real progress, so that a progress of 0 still counts as not yet reported.
    float reported = -1.0f;
    Progress progress;
    std::optional<TaskCompletionSource<std::shared_ptr<HttpTransfer>>> completion;
    CancellationRegistration cancellation;

    // The easy handle must have left the multi handle by now: Remove and the client's destructor
    // detach it first, and Start drops a Running only before adding it.
    ~Running() {
        cancellation.Dispose();
        if (file) std::fclose(file);
        if (headers) curl.slist_free_all(headers);
        if (easy) curl.easy_cleanup(easy);
    }

    // libcurl aborts the transfer when fewer bytes are returned than it passed in. The flags set
    // before each return of 0 tell Finish the reason, which the result code alone would not.
    static size_t OnWrite(char* data, size_t size, size_t count, void* self) {
        auto& r = *static_cast<Running*>(self);
        const size_t bytes = size * count;
        r.transfer->hasAnswerBody = r.transfer->hasAnswerBody || bytes > 0;
        if (r.file) {
            const std::uint64_t cap = r.transfer->request.maxDownloadBytes;
            // A cap of 0 means no limit, and reaching the cap exactly is allowed: with a cap of
            // 100 and 60 written, 40 more bytes pass, while 41 end the transfer with none of them
            // written.
            if (cap != 0 && r.written + bytes > cap) {
                r.tooLarge = true;
                return 0;
            }
            r.written += bytes;
            if (std::fwrite(data, 1, bytes, r.file) != bytes) {
                r.fileFailed = true;
                return 0;
            }
            return bytes;
        }
        if (r.transfer->answer.size() + bytes > MaxAnswerBytes) {
            r.tooLarge = true;
            return 0;
        }
        r.transfer->answer.append(data, bytes);
        return bytes;
    }

    static size_t OnHeader(char* data, size_t size, size_t count, void* self) {
        auto& r = *static_cast<Running*>(self);
        const size_t bytes = size * count;
        std::string_view line(data, bytes);
        // One transfer can bring several status lines, such as an interim 100 before the real one;
        // the last one stays.
        if (line.starts_with("HTTP/")) {
            while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
            r.statusLine.assign(line);
        }
        return bytes;
    }

    static int OnProgress(void* self, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t,
                          curl_off_t) {
        auto& r = *static_cast<Running*>(self);
        // The total is 0 while the length is unknown; progress then keeps its value.
        if (downloadTotal > 0) {
            r.transfer->progress =
                static_cast<float>(static_cast<double>(downloaded) / static_cast<double>(downloadTotal));
        }
        // Any other value would make libcurl abort the transfer.
        return 0;
    }
};

// The library may be null; Connect then takes the process's one at the first transfer.
HttpClient::HttpClient(const CurlLibrary* library) : curl_(library) {}

HttpClient::~HttpClient() {
    if (!multi_) return;
    // The order matters to libcurl: easy handles are detached, then freed with their Running, then
    // the multi handle goes, and the share handle last, since the easy handles use it until they
    // are freed.
    for (auto& [easy, running] : running_) curl_->multi_remove_handle(Multi(multi_), Easy(easy));
    running_.clear();
    curl_->multi_cleanup(Multi(multi_));
    curl_->share_cleanup(Share(share_));
}

bool HttpClient::Connect() {
    // multi_ doubles as the sign that an earlier call succeeded.
    if (multi_) return true;
    if (!curl_) curl_ = &CurlLibrary::Main();
    if (!curl_->IsOpen()) {
        // Each Start tries again, but the log gets the failure once per client.
        if (!loggedUnusable_)
            Log::Write(LogLevel::Error, "[HttpClient] Can't open libcurl: " + curl_->Error());
        loggedUnusable_ = true;
        return false;
    }
    multi_ = curl_->multi_init();
    share_ = curl_->share_init();
    // No lock functions are set on the share handle, so the client's transfers must stay on one
    // thread.
    curl_->share_setopt(Share(share_), CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
    curl_->share_setopt(Share(share_), CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
    curl_->share_setopt(Share(share_), CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
    return true;
}

HttpClient& HttpClient::Main() {
    // Both statics are initialised once, so Poll is hooked in a single time, and the inner lambda
    // can name the instance without capturing it.
    static HttpClient* client = [] {
        static HttpClient instance;
        FrameLoop::Main().Add(PollOrder, [] { instance.Poll(); });
        return &instance;
    }();
    return *client;
}

// Never returns null: a request that can't begin comes back as a transfer whose outcome is already
// a failure, and it never enters running_.
std::shared_ptr<HttpTransfer> HttpClient::Start(HttpRequest request) {
    if (!Connect()) {
        auto failed = std::make_shared<HttpTransfer>();
        failed->request = std::move(request);
        failed->outcome = HttpOutcome::ConnectionFailed;
        failed->error = "Can't open libcurl: " + curl_->Error();
        return failed;
    }
    const CurlLibrary& curl = *curl_;
    auto running = std::make_unique<Running>(curl);
    running->transfer = std::make_shared<HttpTransfer>();
    running->transfer->request = std::move(request);
    // Refers to the request after its move into the transfer, because libcurl will read the body
    // from there later.
    const HttpRequest& r = running->transfer->request;
    if (startObserver_) startObserver_(r.url);
    CURL* easy = curl.easy_init();
    running->easy = easy;

    curl.easy_setopt(easy, CURLOPT_URL, r.url.c_str());
    curl.easy_setopt(easy, CURLOPT_SHARE, Share(share_));
    // An empty cookie file switches the in-memory cookie engine on.
    curl.easy_setopt(easy, CURLOPT_COOKIEFILE, "");
    curl.easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect is handed to the caller as the answer, with its own status code.
    curl.easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl.easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl.easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals for timeouts, which would affect the whole process.
    curl.easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl.easy_setopt(easy, CURLOPT_ERRORBUFFER, running->errorText);
    curl.easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Running::OnWrite);
    curl.easy_setopt(easy, CURLOPT_WRITEDATA, running.get());
    curl.easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Running::OnHeader);
    curl.easy_setopt(easy, CURLOPT_HEADERDATA, running.get());
    // libcurl calls the progress function only when this is switched off.
    curl.easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl.easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Running::OnProgress);
    curl.easy_setopt(easy, CURLOPT_XFERINFODATA, running.get());
    curl.easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(timeouts_.connectSeconds));
    // No Expect: 100-continue round trip before a body.
    running->headers = curl.slist_append(running->headers, "Expect:");

    switch (r.method) {
        case HttpMethod::Get:
            curl.easy_setopt(easy, CURLOPT_HTTPGET, 1L);
            break;
        case HttpMethod::Post:
        case HttpMethod::Put:
            curl.easy_setopt(easy, CURLOPT_POST, 1L);
            // Only the verb changes; the body is still sent the way a POST sends it.
            if (r.method == HttpMethod::Put) curl.easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
            // libcurl keeps this pointer and makes no copy, so the body must not change while the
            // transfer runs. The explicit size below lets a body contain zero bytes.
            curl.easy_setopt(easy, CURLOPT_POSTFIELDS, r.body.c_str());
            curl.easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
            running->headers =
                curl.slist_append(running->headers, ("Content-Type: " + r.contentType).c_str());
            break;
        case HttpMethod::Delete:
            curl.easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "DELETE");
            break;
    }
    for (const auto& header : r.headers)
        running->headers = curl.slist_append(running->headers, header.c_str());
    // The list isn't copied either; Running frees it once the transfer is over.
    curl.easy_setopt(easy, CURLOPT_HTTPHEADER, running->headers);

    // An answer kept in memory has a limit on its total time. A download may take as long as it
    // needs and fails only when it stays below the low speed for the set number of seconds.
    if (r.downloadPath.empty()) {
        curl.easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(timeouts_.totalSeconds));
    } else {
        curl.easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, timeouts_.lowSpeedBytesPerSecond);
        curl.easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, timeouts_.lowSpeedSeconds);
        // Opening empties a file already at that path, before the server has answered.
        running->file = std::fopen(r.downloadPath.c_str(), "wb");
        if (!running->file) running->fileFailed = true;
    }

    auto transfer = running->transfer;
    // Nothing has been added to the multi handle yet, so dropping the Running on return is all the
    // cleanup needed.
    if (running->fileFailed) {
        transfer->outcome = HttpOutcome::ProcessingFailed;
        transfer->error = "Cannot write the file";
        return transfer;
    }
    curl.multi_add_handle(Multi(multi_), easy);
    // The easy handle is the key because libcurl's messages name a transfer by it.
    running_.emplace(easy, std::move(running));
    return transfer;
}

// Does nothing for a transfer that has already ended, as it is no longer in running_; its outcome
// stays.
void HttpClient::Cancel(const std::shared_ptr<HttpTransfer>& transfer) {
    if (!transfer) return;
    for (auto& [easy, running] : running_) {
        if (running->transfer != transfer) continue;
        transfer->outcome = HttpOutcome::Canceled;
        // Taken out first, since Remove destroys the Running. CancelAll passes a reference to the
        // transfer inside that Running, so the parameter must not be used after Remove either.
        auto completion = std::move(running->completion);
        Remove(easy);
        if (completion) completion->TrySetCanceled();
        // The loop can't go on, because its current entry has been erased.
        return;
    }
}

Task<std::shared_ptr<HttpTransfer>> HttpClient::SendAsync(HttpRequest request, Progress progress,
                                                          CancellationToken token) {
    // A token canceled beforehand sends nothing at all.
    if (token.IsCancellationRequested()) return Task<std::shared_ptr<HttpTransfer>>::FromCanceled();
    auto transfer = Start(std::move(request));
    // Start has already given up on this one, so no Poll would ever complete a task for it.
    if (transfer->outcome != HttpOutcome::Running)
        return Task<std::shared_ptr<HttpTransfer>>::FromResult(transfer);
    Running* running = nullptr;
    for (auto& [easy, r] : running_) {
        if (r->transfer == transfer) running = r.get();
    }
    running->progress = std::move(progress);
    running->completion.emplace();
    auto task = running->completion->Task();
    // Weak, so that the registration doesn't keep a transfer alive; if it is gone, there is
    // nothing to cancel.
    std::weak_ptr<HttpTransfer> weak = transfer;
    running->cancellation = token.Register([this, weak] {
        auto cancel = [this, weak] {
            if (auto t = weak.lock()) Cancel(t);
        };
        // running_ has no lock, so a cancel from another thread is posted to the main thread.
        if (Scheduler::Main().IsMainThread()) {
            cancel();
        } else {
            Scheduler::Main().Post(cancel);
        }
    });
    return task;
}

void HttpClient::Poll() {
    if (running_.empty()) return;
    int still = 0;
    // Doesn't wait for the network; the write, header and progress callbacks run inside this call.
    curl_->multi_perform(Multi(multi_), &still);

    // The messages are copied out first, because libcurl's message pointers don't survive removing
    // their handle.
    std::vector<std::pair<void*, CURLcode>> ended;
    int left = 0;
    while (CURLMsg* message = curl_->multi_info_read(Multi(multi_), &left)) {
        if (message->msg == CURLMSG_DONE) ended.emplace_back(message->easy_handle, message->data.result);
    }

    // Progress first, finished transfers after: a sink or a completion may start or cancel
    // transfers, so each is looked up again.
    std::vector<void*> handles;
    handles.reserve(running_.size());
    for (auto& [easy, running] : running_) handles.push_back(easy);
    for (void* easy : handles) {
        auto it = running_.find(easy);
        if (it == running_.end()) continue;
        Running& r = *it->second;
        // Reports only a changed value, and leaves 1 to Finish, so a sink sees completion only
        // after a successful end.
        if (r.progress && r.transfer->progress != r.reported && r.transfer->progress < 1.0f) {
            r.reported = r.transfer->progress;
            // A copy, because the sink may cancel its own transfer and so destroy the original
            // while it runs.
            auto sink = r.progress;
            sink(r.reported);
        }
    }
    for (auto& [easy, code] : ended) Finish(easy, static_cast<int>(code));
}

void HttpClient::Finish(void* easy, int code) {
    auto it = running_.find(easy);
    // A progress sink may have canceled this transfer after its end was noted.
    if (it == running_.end()) return;
    Running& r = *it->second;
    HttpTransfer& t = *r.transfer;
    long status = 0;
    curl_->easy_getinfo(Easy(easy), CURLINFO_RESPONSE_CODE, &status);
    t.responseCode = status;
    curl_header* date = nullptr;
    if (curl_->easy_header(Easy(easy), "Date", 0, CURLH_HEADER, -1, &date) == CURLHE_OK && date != nullptr) {
        const time_t seconds = curl_->getdate(date->value, nullptr);
        // -1 means the date couldn't be read; the transfer's field is then left as it was.
        if (seconds != -1) t.dateUnixSeconds = static_cast<std::int64_t>(seconds);
    }
    const auto result = static_cast<CURLcode>(code);
    if (r.file) {
        // Closing writes out buffered data, so a full disk may show only here. Clearing the
        // pointer keeps ~Running from closing the file twice.
        if (std::fclose(r.file) != 0) r.fileFailed = true;
        r.file = nullptr;
    }
    if (result == CURLE_OK && !r.fileFailed) {
        // Any HTTP status counts as answered, a 404 too; such a transfer also gets the status line
        // as its error text.
        t.outcome = HttpOutcome::Answered;
        if (t.IsHttpError())
            t.error = r.statusLine.empty() ? "HTTP/1.1 " + std::to_string(status) : r.statusLine;
    } else if (result == CURLE_OPERATION_TIMEDOUT) {
        t.outcome = HttpOutcome::TimedOut;
        // The buffer describes this particular failure but may be empty; the general text for the
        // code then stands in.
        t.error = r.errorText[0] != '\0' ? r.errorText : curl_->easy_strerror(result);
    } else if (r.tooLarge) {
        // A refused block reaches this point as a plain write error, so the flags are looked at
        // before the general case below.
        t.outcome = HttpOutcome::ProcessingFailed;
        t.error = r.file || !t.request.downloadPath.empty()
                      ? "The download is larger than " + std::to_string(t.request.maxDownloadBytes) + " bytes"
                      : "The answer is larger than 4 MB";
    } else if (r.fileFailed) {
        t.outcome = HttpOutcome::ProcessingFailed;
        t.error = "Cannot write the file";
    } else {
        t.outcome = HttpOutcome::ConnectionFailed;
        t.error = r.errorText[0] != '\0' ? r.errorText : curl_->easy_strerror(result);
    }
    // Also covers answers of unknown length, whose progress never moved.
    if (t.outcome == HttpOutcome::Answered) t.progress = 1.0f;
    // Remove destroys the Running, so everything needed afterwards is moved or copied out of it
    // first.
    auto transfer = r.transfer;
    auto completion = std::move(r.completion);
    auto progress = std::move(r.progress);
    const bool report = progress && t.outcome == HttpOutcome::Answered;
    Remove(easy);
    // The final 1 goes out before the task completes, so a sink has seen it by the time the result
    // is set.
    if (report) progress(1.0f);
    if (completion) completion->TrySetResult(transfer);
}

void HttpClient::Remove(void* easy) {
    auto it = running_.find(easy);
    if (it == running_.end()) return;
    curl_->multi_remove_handle(Multi(multi_), Easy(easy));
    // Moved out so that the entry has left the map before the Running is destroyed at the end of
    // the function.
    auto running = std::move(it->second);
    running_.erase(it);
}

// Starts again from the first entry each round, because Cancel erases one and the code it notifies
// may change the map. Transfers started meanwhile are canceled too.
void HttpClient::CancelAll() {
    while (!running_.empty()) Cancel(running_.begin()->second->transfer);
}

void HttpClient::CloseConnections() {
    // The easy handles must be detached before their multi handle is cleaned up. Cookies survive,
    // as they belong to the share handle.
    CancelAll();
    if (!multi_) return;
    // The connection cache belongs to the multi handle: a new one starts with none.
    curl_->multi_cleanup(Multi(multi_));
    multi_ = curl_->multi_init();
}

void HttpClient::ClearCookies() {
    // A client that never sent holds no cookie.
    if (!multi_) return;
    // The cookies live in the share handle, so a temporary easy handle attached to it can erase
    // them for every later transfer.
    CURL* easy = curl_->easy_init();
    curl_->easy_setopt(easy, CURLOPT_SHARE, Share(share_));
    curl_->easy_setopt(easy, CURLOPT_COOKIELIST, "ALL");
    curl_->easy_cleanup(easy);
}

}  // namespace Vexo::Engine
