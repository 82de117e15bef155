#pragma once

#include <string_view>

#include "game/Scripts/EarlyAdsMember.h"

// Starts the ad network; the interstitial it loads on request is held, not shown.
class AdManagerv2 final : public EarlyAdsMember<AdManagerv2, false> {
public:
    static constexpr std::string_view Name = "AdManagerv2";

    void Start() override;
    void LoadInterstitialAd() { Ads().LoadInterstitialAd(); }
    void ShowInterstitialAd() { Ads().ShowInterstitialAd(); }
};
