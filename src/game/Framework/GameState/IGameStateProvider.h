#pragma once

#include <functional>
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Event.h"

namespace Vexo {

class GameState;

// The only way to the player's persistent state. Every caller gets the same shared object;
// changes are made on it and written by a save, which raises OnSave before it writes.
class IGameStateProvider {
public:
    using SaveEvent = Engine::Event<std::shared_ptr<GameState>>;

    virtual ~IGameStateProvider() = default;

    virtual SaveEvent& OnSave() = 0;
    virtual Task<std::shared_ptr<GameState>> LoadStateAsync() = 0;
    // Makes `state` the shared state, raises OnSave and writes it.
    virtual Task<void> SaveStateAsync(std::shared_ptr<GameState> state) = 0;
    // Load, change the shared object, save.
    virtual Task<void> ModifyStateAsync(std::function<void(GameState&)> func) = 0;
    // Replaces the shared state with a fresh copy of the empty state and saves it.
    virtual Task<void> DeleteStateAsync() = 0;
};

}  // namespace Vexo
