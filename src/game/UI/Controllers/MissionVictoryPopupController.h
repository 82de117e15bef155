#pragma once

#include <string_view>

#include "game/Framework/Controller/Controller.h"

namespace Vexo {

// The congratulations for a mission won or bought, on the next map or universe screen.
class MissionVictoryPopupController final : public Controller<MissionVictoryPopupController> {
public:
    static constexpr std::string_view TypeName = "MissionVictoryPopupController";

    Task<void> RunAsync(CancellationToken token) override;
};

}  // namespace Vexo
