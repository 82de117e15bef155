#pragma once

#include <optional>

#include "game/Grids/IGridsProvider.h"

namespace Vexo {

// The registered grids provider: the built-in grids from the GridsConfig asset, by key.
class GridsProviderConfig final : public IGridsProvider {
public:
    // False, with an error line, when the asset cannot be loaded, a key is empty or repeated,
    // or a grid cannot be played (no words, no letter list); the grids then stay absent.
    Task<bool> InitAsync(Progress progress, CancellationToken cancellation) override;
    const GridMap* GetAll() const override { return config_ ? &*config_ : nullptr; }
    std::shared_ptr<Grid> Get(std::string_view key) const override;

private:
    std::optional<GridMap> config_;
};

}  // namespace Vexo
