#pragma once

#include <memory>

#include "engine/async/Task.h"

namespace Vexo {

class GameState;
class DateTimeTimer;
class IGameplayConfig;
class IGameplayConfigProvider;
class IGameStateProvider;

// Refills the free-question stock over wall-clock time, up to the configured cap. The clock
// is saved inside the game state: it counts whole refill periods since it started, credits
// them, stops, and the next update starts a fresh period. Driven from outside: every frame by
// the screens that show the stock, after every write of the stock, at start-up and after each
// progress sync. A shared object; main thread only.
class QuestionsTimer {
public:
    // Loads the configuration once, then (every time) takes the provider's state.
    Task<void> InitAsync();

    // Seconds left until the next refill, -1 without a running clock, 0 before InitAsync.
    float UpdateState();

    // The state's refill clock; none before InitAsync.
    DateTimeTimer* Timer();

    // Starts the clock when the stock is below the cap.
    bool Start();
    // Credits the whole periods passed; true when the stock was written.
    bool Apply();

private:
    // The provider's current state: a reset or a new account's seed replaces the object, and
    // the refill must never write an old one back.
    void RefreshState();

    std::shared_ptr<IGameStateProvider> stateProvider_;
    std::shared_ptr<IGameplayConfig> config_;
    std::shared_ptr<GameState> state_;
    bool isUpdating_ = false;
    bool isInited_ = false;
};

}  // namespace Vexo
