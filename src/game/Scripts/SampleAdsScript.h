#pragma once

#include <string>
#include <string_view>

#include "engine/templates/TemplateFields.h"
#include "game/Scripts/EarlyAdsMember.h"

// Starts the ad network, and with `startPub` shows an interstitial as soon as one has loaded.
// Its banner and rewarded operations are in Ads().
class SampleAdsScript final : public EarlyAdsMember<SampleAdsScript, true> {
public:
    static constexpr std::string_view Name = "SampleAdsScript";

    bool startPub = true;
    std::string debugTExt;

    static auto TemplateFields() {
        return VEXO_OPTIONAL_TEMPLATE_FIELDS(SampleAdsScript, startPub, debugTExt);
    }

    void Start() override;
};
