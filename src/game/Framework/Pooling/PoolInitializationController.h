#pragma once

#include <string_view>

#include "engine/async/Progress.h"
#include "game/Framework/Controller/Controller.h"

namespace Vexo {

// Fills the registered spawner's pools with the counts the view classes declare
// (PoolPreSpawnAttribute), reporting its progress to the input sink. The result is true once
// the pools are filled.
class PoolInitializationController final : public Controller<PoolInitializationController, bool, Progress> {
public:
    static constexpr std::string_view TypeName = "PoolInitializationController";

    Task<void> RunAsync(CancellationToken token) override;
};

}  // namespace Vexo
