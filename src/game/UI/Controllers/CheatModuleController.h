#pragma once

#include <memory>
#include <string_view>

#include "game/Framework/Controller/Controller.h"

namespace Vexo {

class GameState;

// Runs the developer panel until it is closed: each option stores the settings under
// "CheatModule"; the buttons clear the saves or the downloaded content, mark every level
// below a number as won at 100 %, restart through the loading screen, open the question
// tester, the ad views and the achievement-progress editor. Only development builds open it.
class CheatModuleController final : public Controller<CheatModuleController> {
public:
    static constexpr std::string_view TypeName = "CheatModuleController";

    Task<void> RunAsync(CancellationToken token) override;

    // Every level numbered below `levelNum` is saved as won at 100 % (a mission as complete).
    static void UnlockLevelsBelow(GameState& state, int levelNum);
};

}  // namespace Vexo
