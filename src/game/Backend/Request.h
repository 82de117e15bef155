#pragma once

#include <fmt/format.h>

#include <concepts>
#include <filesystem>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/async/Progress.h"
#include "engine/async/Task.h"
#include "engine/data/Json.h"
#include "engine/net/HttpClient.h"
#include "game/Backend/RequestResult.h"
#include "game/Debug.h"
#include "game/Framework/Services.h"
#include "game/JSON/IJsonService.h"

namespace Vexo {

// Every call the game makes to its backend. The address is BackendConfig's base + the
// endpoint path. A call never throws to its caller: every outcome but a cancellation becomes a
// RequestResult (a cancelled token ends the call as cancelled, with nothing more logged). A
// 401 answer is read as a lost log-in: the device logs in again and the call is made once
// more, whatever the log-in gave; a device log-in itself is never repeated. Several calls
// meeting a 401 at once share one log-in. Answers are read with the general JSON reader.
//
// Requests carry no identity of the player: the HTTP client keeps the session cookie the
// log-in answers set. No line of the log carries a cookie, or the body of a log-in.
class Request {
public:
    // Switches the per-call request and result lines; on in this build.
    static inline bool IsDebugging = true;

    static constexpr std::string_view DeviceLoginEndpoint = "api/profile/auth-device";

    template <class T>
    static Task<RequestResult<T>> SendGetAsync(std::string endpoint, CancellationToken token = {},
                                               Progress progress = {}) {
        return SendWithRuleAsync<T>(MakeCall(Engine::HttpMethod::Get, std::move(endpoint), {}),
                                    std::move(progress), std::move(token));
    }

    // Posts `json` as UTF-8 with content type "application/json".
    template <class T>
    static Task<RequestResult<T>> SendPostAsync(std::string endpoint, std::string json,
                                                CancellationToken token = {}, Progress progress = {}) {
        return SendWithRuleAsync<T>(MakeCall(Engine::HttpMethod::Post, std::move(endpoint), std::move(json)),
                                    std::move(progress), std::move(token));
    }

    // Posts a record, written in field style (field names as keys, in declaration order).
    template <class T, class TData>
    requires(!std::is_convertible_v<const TData&, std::string_view>) static Task<
        RequestResult<T>> SendPostAsync(std::string endpoint, const TData& data, CancellationToken token = {},
                                        Progress progress = {}) {
        std::string json = Services::GetService<IJsonService>()->Serialize(data, true);
        return SendPostAsync<T>(std::move(endpoint), std::move(json), std::move(token), std::move(progress));
    }

    // The answer is not read as a record: Data holds its text, whatever the status, since a
    // deletion's status alone does not say whether the account is gone.
    static Task<RequestResult<std::string>> SendDeleteAsync(std::string endpoint,
                                                            CancellationToken token = {},
                                                            Progress progress = {}) {
        return SendWithRuleAsync<std::string>(MakeCall(Engine::HttpMethod::Delete, std::move(endpoint), {}),
                                              std::move(progress), std::move(token));
    }

    // GETs a full address (the caller puts the base address in front) into a file, which the
    // transfer creates or replaces. A 401 is repeated once into the same file. A download past
    // `maxBytes` (0: no limit) fails.
    static Task<RequestResult<>> SendGetDownloadAsync(std::string url, std::filesystem::path downloadPath,
                                                      CancellationToken token = {}, Progress progress = {},
                                                      std::uint64_t maxBytes = 0);

    // The answer text without the byte-order marks and zero-width spaces around it.
    static std::string_view StripAnswer(std::string_view text);

    // How many calls were made since the last reset (offline ones included), for tests.
    static int Calls() { return calls_; }
    static void ResetCalls() { calls_ = 0; }

private:
    struct Call {
        Engine::HttpMethod method = Engine::HttpMethod::Get;
        std::string url;
        std::string body;
        // A log-in body names the device and the player, or carries a token: never logged.
        bool secretBody = false;
        bool repeatOn401 = true;
    };

    // What the common send leaves: the result so far and the answer to read.
    struct Sent {
        RequestResult<> result;
        std::string answer;
        // The answer is to be read (the transfer succeeded and was not flagged).
        bool readAnswer = false;
    };

    static Call MakeCall(Engine::HttpMethod method, std::string endpoint, std::string body);
    static bool Offline();
    static Task<Sent> SendRequestAsync(Call call, Progress progress, CancellationToken token);
    static Task<void> ReauthAsync(CancellationToken token, int reloginsWhenSent);
    static int FinishedRelogins();
    static void LogOutgoing(const Call& call, bool after401);
    static void ParseFailed(std::string_view text, const std::exception& error);

    template <class T>
    static RequestResult<T> Read(Sent sent, const Call& call) {
        RequestResult<T> result;
        result.StatusCode = sent.result.StatusCode;
        result.Error = std::move(sent.result.Error);
        if constexpr (std::is_same_v<T, std::string>) {
            result.Data = std::move(sent.answer);
        } else if constexpr (!std::is_void_v<T>) {
            if (sent.readAnswer) {
                const std::string_view text = StripAnswer(sent.answer);
                try {
                    // A record answer must be JSON: a blank 2xx answer is not read as the default.
                    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
                        throw Engine::JsonError("Empty answer");
                    result.Data = Services::GetService<IJsonService>()->Deserialize<T>(text, false);
                } catch (const std::exception& e) {
                    ParseFailed(text, e);
                    result.Error = "Unable to parse result";
                    result.Data = T{};
                }
            }
        }
        if (call.method == Engine::HttpMethod::Post && !call.secretBody) result.InputJsonForDebug = call.body;
        return result;
    }

    template <class T>
    static void LogResult(const Call& call, const RequestResult<T>& result, bool after401) {
        if (!IsDebugging) return;
        const std::string record = Services::GetService<IJsonService>()->Serialize(result, false, true);
        Debug::Log(fmt::format("<< [{}] {}url='{}' result=\n{}", Engine::ToString(call.method),
                               after401 ? "(after 401) " : "", call.url, record));
    }

    template <class T>
    static Task<RequestResult<T>> SendWithRuleAsync(Call call, Progress progress, CancellationToken token) {
        ++calls_;
        if (Offline()) {
            RequestResult<T> offline;
            offline.Error = "No backend address";
            co_return offline;
        }
        LogOutgoing(call, false);
        const int reloginsWhenSent = FinishedRelogins();
        auto first = SendRequestAsync(call, progress, token);
        RequestResult<T> result = Read<T>(co_await first, call);
        LogResult(call, result, false);
        if (result.StatusCode == 401 && call.repeatOn401) {
            auto reauth = ReauthAsync(token, reloginsWhenSent);
            co_await reauth;
            LogOutgoing(call, true);
            auto repeat = SendRequestAsync(call, progress, token);
            result = Read<T>(co_await repeat, call);
            LogResult(call, result, true);
        }
        co_return result;
    }

    static inline int calls_ = 0;
};

}  // namespace Vexo
