#pragma once

#include <string>
#include <tuple>

#include "engine/data/Fields.h"
#include "game/Configs/BuildType.h"

namespace Vexo {

// The Facebook app ids of the builds.
struct FacebookConfig {
    std::string internalAppId;
    std::string releaseAppId;
    std::string appReviewSpecialAppId;

    // The production build's id, whatever the build (logged with the build type).
    std::string AppId() const;

    static constexpr auto Fields() {
        return std::make_tuple(
            Engine::Field("internalAppId", &FacebookConfig::internalAppId),
            Engine::Field("releaseAppId", &FacebookConfig::releaseAppId),
            Engine::Field("appReviewSpecialAppId", &FacebookConfig::appReviewSpecialAppId));
    }
};

// A link to share.
struct FacebookShareData {
    std::string Link;
    std::string Title;
    std::string Description;
    std::string Picture;
};

struct FacebookFriend {
    std::string Name;
    std::string Id;
};

}  // namespace Vexo
