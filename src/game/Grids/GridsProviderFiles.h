#pragma once

#include <optional>
#include <string_view>

#include "game/Grids/IGridsProvider.h"

namespace Vexo {

// The grids straight from the grid text assets labelled "Grids", keyed by asset name: what
// the authoring action fills GridsConfig from.
class GridsProviderFiles final : public IGridsProvider {
public:
    static constexpr std::string_view gridLabel = "Grids";
    static constexpr bool XmlMode = false;
    static inline bool IsDebugging = false;

    // Fails the task when an asset cannot be loaded or read as a grid.
    Task<bool> InitAsync(Progress progress, CancellationToken cancellation) override;
    const GridMap* GetAll() const override { return grids_ ? &*grids_ : nullptr; }
    std::shared_ptr<Grid> Get(std::string_view key) const override;

private:
    std::optional<GridMap> grids_;
};

}  // namespace Vexo
