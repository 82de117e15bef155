#pragma once

#include <string_view>

#include "game/Scripts/EarlyAdsMember.h"

// Starts the ad network and does nothing with its answer.
class AdsSdkStarter final : public EarlyAdsMember<AdsSdkStarter, false> {
public:
    static constexpr std::string_view Name = "AdsSdkStarter";

    void Start() override;
};
