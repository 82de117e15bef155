/*
 * Holds one log upload as seven strings, and Fields() pairs each with its key so that generic code
 * can walk the struct.
 */
#pragma once

#include <string>
#include <tuple>

#include "engine/data/Fields.h"

namespace Vexo {

// One uploaded part of the loading log.
struct LogMessage {
    std::string device_id;
    std::string vexo_id;
    std::string fb_id;
    std::string apple_id;
    std::string log_id;
    std::string log_part;
    std::string log;

    // A member left out of this tuple stays invisible to code that works through Fields().
    static constexpr auto Fields() {
        return std::make_tuple(
            Engine::Field("device_id", &LogMessage::device_id),
            Engine::Field("vexo_id", &LogMessage::vexo_id), Engine::Field("fb_id", &LogMessage::fb_id),
            Engine::Field("apple_id", &LogMessage::apple_id), Engine::Field("log_id", &LogMessage::log_id),
            Engine::Field("log_part", &LogMessage::log_part), Engine::Field("log", &LogMessage::log));
    }
};

}  // namespace Vexo
