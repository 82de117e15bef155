#pragma once

#include <string>
#include <tuple>

#include "engine/data/Fields.h"
#include "game/Configs/BuildType.h"

namespace Vexo {

// The app's ids at the push service.
struct PushNotificationsConfig {
    std::string internalAppId;
    std::string appId;

    // The internal id for editor and internal builds, the other one everywhere else.
    const std::string& AppId(BuildType buildType) const {
        return HasFlag(buildType, BuildType::Editor) || HasFlag(buildType, BuildType::Internal)
                   ? internalAppId
                   : appId;
    }

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("internalAppId", &PushNotificationsConfig::internalAppId),
                               Engine::Field("appId", &PushNotificationsConfig::appId));
    }
};

}  // namespace Vexo
