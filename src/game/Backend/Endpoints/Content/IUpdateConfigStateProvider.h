#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/async/Task.h"
#include "game/Models/UpdateConfigState.h"

namespace Vexo {

// The accumulated content-update state, stored in the content folder.
class IUpdateConfigStateProvider {
public:
    virtual ~IUpdateConfigStateProvider() = default;

    virtual Task<std::shared_ptr<UpdateConfigState>> LoadStateAsync() = 0;
    virtual Task<> SaveStateAsync(std::shared_ptr<UpdateConfigState> state) = 0;
    // Loads, changes and saves the state. A failure at any point fails the task and leaves
    // both the stored file and the held state as they were.
    virtual Task<> ModifyStateAsync(std::function<void(UpdateConfigState&)> action) = 0;
    // Moves a stored state that cannot be read out of the way, under a name of its own that
    // no later call reuses, and forgets the held copy: the next load starts from an empty
    // state. Answers the new name, or an empty path when nothing was stored.
    virtual std::filesystem::path SetAsideStoredState() = 0;
};

}  // namespace Vexo
