#pragma once

#include <string_view>

#include "game/Framework/Controller/Controller.h"

namespace Vexo {

// One visit of a mission: the step-2 game on the mission's current grid, then the mission
// step is recorded and saved (won or lost, left too) and the player goes back to the map, or
// to universe selection after the third win on the universe's last level. Run by the router
// like a screen; keeps nothing between runs.
class MissionController final : public Controller<MissionController> {
public:
    static constexpr std::string_view TypeName = "MissionController";
    // A mission is played on this many grids, one a visit.
    static constexpr int StepCount = 3;

    Task<void> RunAsync(CancellationToken token) override;
};

}  // namespace Vexo
