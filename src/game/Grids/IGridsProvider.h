#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/async/Cancellation.h"
#include "engine/async/Progress.h"
#include "engine/async/Task.h"
#include "game/Models/Grid.h"

namespace Vexo {

// The built-in grids by key.
class IGridsProvider {
public:
    using GridMap = std::map<std::string, std::shared_ptr<Grid>, std::less<>>;

    virtual ~IGridsProvider() = default;

    // True when the grids are loaded; a failure is reported only through false.
    virtual Task<bool> InitAsync(Progress progress, CancellationToken cancellation) = 0;
    // Null before a successful InitAsync.
    virtual const GridMap* GetAll() const = 0;
    // Throws std::out_of_range for a key the map lacks, and before a successful InitAsync.
    virtual std::shared_ptr<Grid> Get(std::string_view key) const = 0;

protected:
    // The grid of `key` in `grids`, with the errors Get promises.
    static std::shared_ptr<Grid> Lookup(const GridMap* grids, std::string_view key);
};

}  // namespace Vexo
