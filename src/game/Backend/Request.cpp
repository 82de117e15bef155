/*
 * Carries a backend call from address to result: MakeCall fixes its logging and 401 rules,
 * SendRequestAsync does a single transfer, and the header's templates read the answer and make the
 * one repeat. Downloads take their own path with the same re-login step, because their answer goes
 * to a file. On both paths the re-login count is read before the answer is awaited and handed to
 * ReauthAsync, so that calls meeting a 401 together can share a log-in.
 */
#include "game/Backend/Request.h"

#include <stdexcept>

#include "game/Backend/Backend.h"
#include "game/Backend/BackendConfig.h"

namespace Vexo {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view ZeroWidthSpace = "\xE2\x80\x8B";

// The match is on the exact path, so a new log-in endpoint has to be added here or its body will
// appear in the log.
bool IsLoginEndpoint(std::string_view endpoint) {
    return endpoint == Request::DeviceLoginEndpoint || endpoint == "api/profile/auth-fb" ||
           endpoint == "api/profile/auth-apple";
}

std::string OrNull(const std::string& text) {
    return text.empty() ? std::string("null") : text;
}

}  // namespace

std::string_view Request::StripAnswer(std::string_view text) {
    // Passes repeat until one removes nothing, because the marks can come in either order. With a
    // zero-width space before a byte-order mark, the first pass drops the space, the second the
    // mark, and the third ends the loop. The view returned still points into the caller's text.
    for (bool stripped = true; stripped;) {
        stripped = false;
        for (const std::string_view mark : {ByteOrderMark, ZeroWidthSpace}) {
            if (text.starts_with(mark)) {
                text.remove_prefix(mark.size());
                stripped = true;
            }
            if (text.ends_with(mark)) {
                text.remove_suffix(mark.size());
                stripped = true;
            }
        }
    }
    return text;
}

Request::Call Request::MakeCall(Engine::HttpMethod method, std::string endpoint, std::string body) {
    Call call;
    call.method = method;
    call.url = BackendConfig::BaseUrl() + endpoint;
    call.body = std::move(body);
    call.secretBody = IsLoginEndpoint(endpoint);
    // Only the POST to the device log-in is excluded: a 401 there would otherwise start the same
    // log-in again from within itself. The social log-ins keep the repeat.
    call.repeatOn401 = !(method == Engine::HttpMethod::Post && endpoint == DeviceLoginEndpoint);
    return call;
}

bool Request::Offline() {
    return !BackendConfig::IsOnline();
}

void Request::LogOutgoing(const Call& call, bool after401) {
    if (!IsDebugging) return;
    const std::string_view method = Engine::ToString(call.method);
    const std::string_view tag = after401 ? "(after 401) " : "";
    if (call.method == Engine::HttpMethod::Post && !call.secretBody) {
        Debug::Log(fmt::format(">> [{}] {}url='{}' data={}", method, tag, call.url, call.body));
    } else {
        Debug::Log(fmt::format(">> [{}] {}url='{}'", method, tag, call.url));
    }
}

void Request::ParseFailed(std::string_view text, const std::exception& error) {
    Debug::Log(fmt::format("Parse failed str=\n{}", text));
    Debug::LogException(error);
    Debug::LogExceptionStackTrace(error);
}

int Request::FinishedRelogins() {
    return Backend::FinishedRelogins();
}

Task<void> Request::ReauthAsync(CancellationToken token, int reloginsWhenSent) {
    if (IsDebugging) Debug::Log(">> [401] Try Re-auth.");
    auto login = Backend::ReloginAfter401Async(token, reloginsWhenSent);
    co_await login;
}

Task<Request::Sent> Request::SendRequestAsync(Call call, Progress progress, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    const std::string_view method = Engine::ToString(call.method);
    const bool isPost = call.method == Engine::HttpMethod::Post;
    if (call.secretBody) {
        Debug::Log(fmt::format(">> [{}] url='{}'", method, call.url));
    } else {
        Debug::Log(fmt::format(">> [{}] url='{}' raw={}", method, call.url, OrNull(isPost ? call.body : "")));
    }

    Engine::HttpRequest request;
    request.method = call.method;
    request.url = call.url;
    if (isPost) {
        request.body = call.body;
        request.contentType = "application/json";
    }
    auto send = Engine::HttpClient::Main().SendAsync(std::move(request), progress, token);
    const std::shared_ptr<Engine::HttpTransfer> transfer = co_await send;

    const std::string answer = transfer->answer;
    // A transfer is flagged when it gave no answer or when its answer is an HTTP error.
    const bool flagged = transfer->outcome != Engine::HttpOutcome::Answered || transfer->IsHttpError();
    Sent sent;
    if (!flagged) {
        Debug::Log(fmt::format("<< [{}] url='{}' raw={}", method, call.url, OrNull(answer)));
        sent.result.StatusCode = transfer->responseCode;
        sent.result.Error = transfer->error;
    } else {
        // A finished transfer keeps its real status even when flagged, which is how a 401 reaches
        // the repeat rule. An unfinished one becomes 400, so a time-out never sets off a log-in.
        if (transfer->IsFinished()) {
            sent.result.StatusCode = transfer->responseCode;
            sent.result.Error = transfer->error;
        } else {
            sent.result.StatusCode = 400;
            sent.result.Error = "Canceled or timeout!";
        }
        Debug::Log(fmt::format("[WebEx] msg={0} error:{1} code:{2} trace:{3}", sent.result.Error,
                               transfer->error, transfer->responseCode, ""));
        Debug::LogException(std::runtime_error(sent.result.Error));
    }
    // Thrown before the outcome is handed on, so a cancelled call gives its caller no result to
    // act on.
    token.ThrowIfCancellationRequested();
    // Being unflagged is not enough for the answer to be read: the status must also be 2xx and the
    // error text empty.
    if (flagged || !sent.result.IsSuccess()) {
        Debug::LogError(fmt::format("[Request] Failed url={0} code={1} error={2} data={3}", call.url,
                                    transfer->responseCode, transfer->error, answer));
    } else {
        sent.readAnswer = true;
    }
    // Kept for failed calls too, since a read as std::string returns the text whatever the status.
    sent.answer = answer;
    co_return sent;
}

Task<RequestResult<>> Request::SendGetDownloadAsync(std::string url, std::filesystem::path downloadPath,
                                                    CancellationToken token, Progress progress,
                                                    std::uint64_t maxBytes) {
    ++calls_;
    RequestResult<> result;
    // Either refusal returns before anything is sent, with StatusCode still 0.
    if (Offline() || !url.starts_with(BackendConfig::BaseUrl())) {
        result.Error = Offline() ? "No backend address" : "Address outside the backend";
        co_return result;
    }
    if (IsDebugging)
        Debug::Log(fmt::format(">> [GET DOWNLOAD] url='{}', file='{}'", url, downloadPath.string()));
    token.ThrowIfCancellationRequested();

    Engine::HttpRequest request;
    request.method = Engine::HttpMethod::Get;
    request.url = url;
    request.downloadPath = downloadPath;
    request.maxDownloadBytes = maxBytes;
    // The request is passed without a move because the repeat after a 401 needs it whole, with the
    // same file and size limit.
    auto send = Engine::HttpClient::Main().SendAsync(request, progress, token);
    const int reloginsWhenSent = FinishedRelogins();
    std::shared_ptr<Engine::HttpTransfer> transfer = co_await send;
    token.ThrowIfCancellationRequested();

    if (transfer->IsFinished() && transfer->responseCode == 401) {
        auto reauth = ReauthAsync(token, reloginsWhenSent);
        co_await reauth;
        if (IsDebugging)
            Debug::Log(fmt::format(">> [GET] (after 401) url='{}', file='{}'", url, downloadPath.string()));
        auto repeat = Engine::HttpClient::Main().SendAsync(request, progress, token);
        transfer = co_await repeat;
        token.ThrowIfCancellationRequested();
        if (IsDebugging)
            Debug::Log(fmt::format("<< [GET] (after 401) url='{0}' responseCode=`{1}`", url,
                                   transfer->responseCode));
    }
    if (transfer->IsFinished()) {
        result.StatusCode = transfer->responseCode;
        result.Error = transfer->error;
        // The date is taken from any finished transfer, error statuses included. Seconds become
        // milliseconds: 1700000000 turns into 1700000000000.
        if (transfer->dateUnixSeconds) {
            result.ServerDate = Engine::DateTime::FromUnixMilliseconds(*transfer->dateUnixSeconds * 1000);
        }
    } else {
        result.StatusCode = 400;
        result.Error = "Canceled or timeout!";
    }
    co_return result;
}

}  // namespace Vexo
