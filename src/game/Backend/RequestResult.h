#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "engine/data/Fields.h"
#include "engine/time/DateTime.h"

namespace Vexo {

// The outcome of one backend call. StatusCode is the HTTP status of the finished transfer,
// 0 when no HTTP answer came (refused, name resolution, TLS, no backend configured), 400 when
// the transfer did not finish (a time-out). Error holds the client's text, or one of
// "Canceled!", "Canceled or timeout!" and "Unable to parse result"; empty when all went well.
// RequestResult<> carries no answer; RequestResult<T> carries the answer read as T, or T's
// default when the call failed or the answer did not parse.
template <class T = void>
struct RequestResult {
    std::int64_t StatusCode = 0;
    std::string Error;
    T Data{};
    // The body of a POST, for the debug log; none otherwise.
    std::optional<std::string> InputJsonForDebug;

    bool IsSuccess() const { return StatusCode >= 200 && StatusCode < 300 && Error.empty(); }

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("StatusCode", &RequestResult::StatusCode),
                               Engine::Field("Error", &RequestResult::Error),
                               Engine::Field("Data", &RequestResult::Data),
                               Engine::Field("InputJsonForDebug", &RequestResult::InputJsonForDebug));
    }
};

template <>
struct RequestResult<void> {
    std::int64_t StatusCode = 0;
    std::string Error;
    std::optional<std::string> InputJsonForDebug;
    // The server's clock when it answered (its "Date" header), for a download; not written
    // with the record.
    std::optional<Engine::DateTime> ServerDate;

    bool IsSuccess() const { return StatusCode >= 200 && StatusCode < 300 && Error.empty(); }

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("StatusCode", &RequestResult::StatusCode),
                               Engine::Field("Error", &RequestResult::Error),
                               Engine::Field("InputJsonForDebug", &RequestResult::InputJsonForDebug));
    }
};

}  // namespace Vexo
