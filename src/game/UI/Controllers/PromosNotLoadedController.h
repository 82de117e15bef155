#pragma once

#include <string_view>

#include "game/Framework/Controller/Controller.h"

namespace Vexo {

// Tells the player the shop's promotions have not loaded; ends on the popup's button.
class PromosNotLoadedController final : public Controller<PromosNotLoadedController> {
public:
    static constexpr std::string_view TypeName = "PromosNotLoadedController";

    Task<void> RunAsync(CancellationToken token) override;
};

}  // namespace Vexo
