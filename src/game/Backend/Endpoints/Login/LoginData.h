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

// The body of the social log-ins: the Facebook access token, or the Apple user id.
struct SocialLoginInputData {
    std::string device_id;
    std::string token;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("device_id", &SocialLoginInputData::device_id),
                               Engine::Field("token", &SocialLoginInputData::token));
    }
};

// The Apple log-in after a fresh sign-in: the authorisation code goes to the backend, which
// exchanges it with its own key.
struct AppleCodeLoginInputData {
    std::string device_id;
    std::string token;
    std::string code;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("device_id", &AppleCodeLoginInputData::device_id),
                               Engine::Field("token", &AppleCodeLoginInputData::token),
                               Engine::Field("code", &AppleCodeLoginInputData::code));
    }
};

// The answer of the Apple revoke.
struct AppleRevokeResultData {
    bool revoked = false;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("revoked", &AppleRevokeResultData::revoked));
    }
};

}  // namespace Vexo
