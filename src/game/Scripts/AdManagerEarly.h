#pragma once

#include <string_view>

#include "game/Scripts/EarlyAdsMember.h"

// Starts the ad network, asks for an interstitial and at once to show it: the show finds
// nothing yet, and the ad that loads later is held without being shown.
class AdManagerEarly final : public EarlyAdsMember<AdManagerEarly, false> {
public:
    static constexpr std::string_view Name = "AdManagerEarly";

    void Start() override;
    void LoadInterstitialAd() { Ads().LoadInterstitialAd(); }
    void ShowInterstitialAd() { Ads().ShowInterstitialAd(); }
};
