#pragma once

#include <string>
#include <tuple>

#include "engine/data/Fields.h"

namespace Vexo {

// The attribution service's account key and the app's id there.
struct AttributionAnalyticsConfig {
    std::string DevKey;
    std::string AppId;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("DevKey", &AttributionAnalyticsConfig::DevKey),
                               Engine::Field("AppId", &AttributionAnalyticsConfig::AppId));
    }
};

}  // namespace Vexo
