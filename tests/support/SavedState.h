#pragma once

#include <functional>
#include <memory>

#include "game/Framework/GameState/IGameStateProvider.h"
#include "game/Framework/Services.h"
#include "game/Models/GameState.h"
#include "support/VirtualTime.h"

namespace Vexo::Testing {

// The registered provider's state, its load run to the end on the virtual clock.
inline std::shared_ptr<GameState> LoadedState(VirtualTime& time) {
    auto load = Services::GetService<IGameStateProvider>()->LoadStateAsync();
    time.RunUntilDone(load, 60);
    return load.IsCompletedSuccessfully() ? load.Result() : nullptr;
}

// Changes the saved state and saves it; records edited in place make the state compute its
// answers again. Whether the save ended.
inline bool ModifyState(VirtualTime& time, std::function<void(GameState&)> change) {
    auto modify = Services::GetService<IGameStateProvider>()->ModifyStateAsync([change](GameState& state) {
        change(state);
        state.ClearCache();
    });
    return time.RunUntilDone(modify, 60) && modify.IsCompletedSuccessfully();
}

}  // namespace Vexo::Testing
