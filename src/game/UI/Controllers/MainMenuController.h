#pragma once

#include <string_view>

#include "game/Framework/Controller/IController.h"

namespace Vexo {

// The main menu, the screen after loading and the one the sign-in flows and the overlay's home
// button come back to. Play leads to universe selection once some level has a best percent of
// at least 50, otherwise straight into the first level, whose first question then costs one
// question of the stock. The Facebook and Apple buttons close the menu, run their sign-in and
// come back here; the cross-promotion icon opens its popup over the same menu run. The next
// screen starts only once the menu's view is back with the spawner.
class MainMenuController final : public IController<> {
public:
    static constexpr bool IsValueType = true;
    static constexpr std::string_view TypeName = "MainMenuController";

    Task<void> RunAsync(CancellationToken token) override;
};

}  // namespace Vexo
