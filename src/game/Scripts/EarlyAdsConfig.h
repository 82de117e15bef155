#pragma once

#include <string>
#include <tuple>

#include "engine/data/Fields.h"

// What the early ad scripts ask the ad network for: their fixed units, the one targeting
// keyword of every request, and the shortest time between two of their interstitials.
struct EarlyAdsConfig {
    std::string bannerId;
    std::string interstitialId;
    std::string rewardedId;
    std::string nativeId;
    std::string keyword;
    double minimumIntervalSeconds = 180.0;

    static constexpr auto Fields() {
        return std::make_tuple(
            Vexo::Engine::Field("bannerId", &EarlyAdsConfig::bannerId),
            Vexo::Engine::Field("interstitialId", &EarlyAdsConfig::interstitialId),
            Vexo::Engine::Field("rewardedId", &EarlyAdsConfig::rewardedId),
            Vexo::Engine::Field("nativeId", &EarlyAdsConfig::nativeId),
            Vexo::Engine::Field("keyword", &EarlyAdsConfig::keyword),
            Vexo::Engine::Field("minimumIntervalSeconds", &EarlyAdsConfig::minimumIntervalSeconds));
    }
};
