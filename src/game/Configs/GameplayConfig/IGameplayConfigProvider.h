#pragma once

#include <memory>

#include "engine/async/Task.h"

namespace Vexo {

class IGameplayConfig;
struct GlobalSettings;

class IGameplayConfigProvider {
public:
    virtual ~IGameplayConfigProvider() = default;

    // The one shared configuration of the run; later overrides change it in place.
    virtual Task<std::shared_ptr<IGameplayConfig>> GetAsync() = 0;
    // Takes over the backend's refill rules and stores the settings in the game state.
    virtual Task<void> ApplyRemoteConfigAsync(std::shared_ptr<GlobalSettings> remoteGlobalConfig) = 0;
};

}  // namespace Vexo
