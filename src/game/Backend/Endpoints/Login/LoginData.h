#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/data/Fields.h"

namespace Vexo {

// The body of the device log-in.
struct DeviceLoginInputData {
    std::string device_id;
    // The saved backend player id; empty before the first log-in.
    std::string vexo_id;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("device_id", &DeviceLoginInputData::device_id),
                               Engine::Field("vexo_id", &DeviceLoginInputData::vexo_id));
    }
};

// Questions and bonuses the backend credits back at a log-in.
struct LoginBonusContent {
    int bomb = 0;
    int letter = 0;
    int definition = 0;
    int question = 0;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("bomb", &LoginBonusContent::bomb),
                               Engine::Field("letter", &LoginBonusContent::letter),
                               Engine::Field("definition", &LoginBonusContent::definition),
                               Engine::Field("question", &LoginBonusContent::question));
    }
};

// The answer of every log-in (device, Facebook, Apple).
struct LoginResultData {
    std::string vexo_id;
    std::vector<LoginBonusContent> recredits;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("vexo_id", &LoginResultData::vexo_id),
                               Engine::Field("recredits", &LoginResultData::recredits));
    }
};

}  // namespace Vexo
