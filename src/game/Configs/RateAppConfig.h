#pragma once

#include <string>
#include <tuple>

#include "engine/data/Fields.h"

namespace Vexo {

// The store pages the rate-app prompt and the version check open.
struct RateAppConfig {
    std::string androidMarket;
    std::string iosMarket;

    // iosMarket on iOS, androidMarket everywhere else.
    const std::string& URL() const {
#if defined(VEXO_PLATFORM_IOS)
        return iosMarket;
#else
        return androidMarket;
#endif
    }

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("androidMarket", &RateAppConfig::androidMarket),
                               Engine::Field("iosMarket", &RateAppConfig::iosMarket));
    }
};

}  // namespace Vexo
