#pragma once

#include <string_view>

#include "game/Framework/Controller/Controller.h"

namespace Vexo {

// The achievements popup.
//
// Stand-in: the popup is not drawn; a run is counted and ends at once, as a player closing it.
class AchievementsPopupController final : public Controller<AchievementsPopupController> {
public:
    static constexpr std::string_view TypeName = "AchievementsPopupController";

    Task<void> RunAsync(CancellationToken token) override {
        token.ThrowIfCancellationRequested();
        ++Runs;
        return Task<void>::CompletedTask();
    }

    int Runs = 0;
};

}  // namespace Vexo
