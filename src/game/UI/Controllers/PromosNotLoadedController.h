#pragma once

#include <string_view>

#include "game/Framework/Controller/Controller.h"

namespace Vexo {

// Tells the player the shop's promotions have not loaded; ends on the popup's button.
//
// Stand-in: the notice is not drawn; a run is counted and ends at once, as its button pressed.
class PromosNotLoadedController final : public Controller<PromosNotLoadedController> {
public:
    static constexpr std::string_view TypeName = "PromosNotLoadedController";

    Task<void> RunAsync(CancellationToken token) override {
        token.ThrowIfCancellationRequested();
        ++Runs;
        return Task<void>::CompletedTask();
    }

    int Runs = 0;
};

}  // namespace Vexo
