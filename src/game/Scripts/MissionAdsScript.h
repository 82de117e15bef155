#pragma once

#include <string_view>

#include "game/Scripts/EarlyAdsMember.h"

// Starts the ad network and, once the "mission" count has reached 5, sets it back to 0 and
// shows an interstitial as soon as one has loaded. Its banner and rewarded operations are in
// Ads().
class MissionAdsScript final : public EarlyAdsMember<MissionAdsScript, true> {
public:
    static constexpr std::string_view Name = "MissionAdsScript";

    void Start() override;
};
