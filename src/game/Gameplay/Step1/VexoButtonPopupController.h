#pragma once

#include <string_view>

#include "game/Framework/Controller/Controller.h"

namespace Vexo {

// The finishing-move offer between two rounds: the button shows for the configured pause
// before the next question only. True when the player took it; a tap beside it does nothing.
class VexoButtonPopupController final : public Controller<VexoButtonPopupController, bool> {
public:
    static constexpr std::string_view TypeName = "VexoButtonPopupController";

    Task<void> RunAsync(CancellationToken token) override;
};

}  // namespace Vexo
