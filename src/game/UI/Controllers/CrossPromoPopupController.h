#pragma once

#include <string_view>

#include "game/Framework/Controller/Controller.h"

namespace Vexo {

// The cross-promotion popup, opened from the main menu's icon.
//
// Stand-in: the popup is not built; a run is counted and ends at once, as a player closing it
// at once would.
class CrossPromoPopupController final : public Controller<CrossPromoPopupController> {
public:
    static constexpr std::string_view TypeName = "CrossPromoPopupController";

    Task<void> RunAsync(CancellationToken token) override {
        token.ThrowIfCancellationRequested();
        ++Runs;
        return Task<void>::CompletedTask();
    }

    int Runs = 0;
};

}  // namespace Vexo
