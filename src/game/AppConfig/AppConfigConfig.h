#pragma once

#include <memory>
#include <tuple>

#include "engine/data/Fields.h"
#include "game/Models/AppConfig.h"

namespace Vexo {

// The configuration asset that can carry the built-in catalogue.
struct AppConfigConfig {
    std::shared_ptr<AppConfig> appConfig;

    const std::shared_ptr<AppConfig>& GetAppConfig() const { return appConfig; }

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("appConfig", &AppConfigConfig::appConfig));
    }
};

}  // namespace Vexo
