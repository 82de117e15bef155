#pragma once

#include <string_view>

#include "engine/platform/DesktopAdNetworkSdk.h"

namespace Vexo {

// Draws the desktop ad network's cards as the game's DesktopAdView, above everything.
class DesktopAdPresenter final : public Engine::IAdCardPresenter {
public:
    static constexpr std::string_view Name = "DesktopAdPresenter";

    std::function<void()> Present(Card card, std::function<void()> rewardEarned,
                                  std::function<void()> closed) override;
};

}  // namespace Vexo
