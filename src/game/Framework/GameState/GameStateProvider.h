#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "game/Framework/GameState/IGameStateProvider.h"

namespace Vexo {

class ISaveSystem;
class IConfigProvider;
struct GameStateLinks;

// Owns the one shared GameState: loads it once from the preference key "GameState", hands
// the same object to every caller, and writes it whole, durably, on every save. A new
// installation starts from a copy of the authored empty state. Every state it hands out or
// takes is linked to its GameStateLinks, which the application entry fills at start-up.
class GameStateProvider final : public IGameStateProvider {
public:
    static inline bool IsDebugging = false;
    static constexpr std::string_view Key = "GameState";
    // A saved text that cannot be read is kept under this prefix and the time it was found,
    // so a broken save never destroys the player's progress for good.
    static constexpr std::string_view UnreadableKeyPrefix = "GameState.unreadable-";

    // Takes the registered ISaveSystem and IConfigProvider.
    GameStateProvider();
    GameStateProvider(std::shared_ptr<ISaveSystem> saveSystem,
                      std::shared_ptr<IConfigProvider> configProvider);

    GameStateLinks& Links() { return *links_; }

    SaveEvent& OnSave() override { return onSave_; }
    Task<std::shared_ptr<GameState>> LoadStateAsync() override;
    Task<void> SaveStateAsync(std::shared_ptr<GameState> state) override;
    Task<void> ModifyStateAsync(std::function<void(GameState&)> func) override;
    Task<void> DeleteStateAsync() override;

    // A fresh copy of the authored empty state.
    Task<std::shared_ptr<GameState>> GetEmptyGameState();

private:
    Task<std::shared_ptr<GameState>> ReadStateAsync();
    void KeepUnreadableText(const std::exception_ptr& error);

    std::shared_ptr<ISaveSystem> saveSystem_;
    std::shared_ptr<IConfigProvider> configProvider_;
    std::shared_ptr<GameStateLinks> links_;
    std::shared_ptr<GameState> cachedState_;
    // The first load while it runs: loads that overlap it wait for it and get its object.
    std::optional<Task<std::shared_ptr<GameState>>> pendingLoad_;
    SaveEvent onSave_;
};

}  // namespace Vexo
