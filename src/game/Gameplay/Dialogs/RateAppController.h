#pragma once

#include <string_view>

#include "game/Framework/Controller/Controller.h"

namespace Vexo {

// The rate-app prompt. OK first stores that the player accepted, then opens the store page of
// the platform (RateAppConfig); closing stores nothing, so the world map may offer it again.
class RateAppController final : public Controller<RateAppController> {
public:
    static constexpr std::string_view TypeName = "RateAppController";

    Task<void> RunAsync(CancellationToken token) override;
};

}  // namespace Vexo
