#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/async/Cancellation.h"
#include "game/Configs/GameplayConfig/GameplayConfigOverride.h"
#include "game/Configs/GameplayConfig/IGameplayConfigProvider.h"

namespace Vexo {

// Loads the authored gameplay configuration once and keeps one settable copy of it that
// every caller shares. The backend's global settings override three refill rules of that
// copy in place; the last valid settings are stored in the game state and applied again at
// the next launch, so the backend's rules hold before the backend is asked again.
class GameplayConfigProvider final : public IGameplayConfigProvider {
public:
    // The type as log lines name it.
    static constexpr std::string_view TypeName = "Vexo.GameplayConfigProvider";

    // Starts the initialisation without waiting for it, at the next frame: the stored settings
    // live in the game state, whose provider is registered after this one.
    GameplayConfigProvider();
    ~GameplayConfigProvider();
    GameplayConfigProvider(const GameplayConfigProvider&) = delete;
    GameplayConfigProvider& operator=(const GameplayConfigProvider&) = delete;

    Task<std::shared_ptr<IGameplayConfig>> GetAsync() override;
    Task<void> ApplyRemoteConfigAsync(std::shared_ptr<GlobalSettings> remoteGlobalConfig) override;

    // Makes the copy and applies the stored settings; overlapping calls share one run.
    Task<void> InitAsync();
    Task<void> ApplyLocalConfigAsync();

    // The run-time copy; none until the asset has loaded.
    std::shared_ptr<GameplayConfigOverride> Config() const { return config_; }

private:
    Task<void> StartAtNextFrameAsync(CancellationToken lifetime);
    Task<void> RunInitAsync();
    Task<void> ApplyRemoteCoreAsync(std::shared_ptr<GlobalSettings> remoteGlobalConfig, bool initFirst);

    std::shared_ptr<GameplayConfigOverride> config_;
    // Whether the stored settings are on the copy. A launch whose saved state could not be
    // read yet tries again at the next request instead of running without them.
    bool localApplied_ = false;
    std::optional<Task<void>> pendingInit_;
    CancellationSource lifetime_;
};

}  // namespace Vexo
