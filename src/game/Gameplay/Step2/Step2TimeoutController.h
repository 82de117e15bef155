#pragma once

#include <string_view>

#include "game/Framework/Controller/Controller.h"

namespace Vexo {

// The extra-time offer after a lost step-2 game: cancel, or watch a rewarded video of the
// step-2 time-out scenario and continue. Result: the video was watched to its reward. A video
// not earned gives no extra time and no second try.
class Step2TimeoutController final : public Controller<Step2TimeoutController, bool> {
public:
    static constexpr std::string_view TypeName = "Step2TimeoutController";

    Task<void> RunAsync(CancellationToken token) override;
};

}  // namespace Vexo
