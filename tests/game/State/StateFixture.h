/*
 * Sets up the services that game-state tests need: the fixture registers new shared data and a
 * provider around one AppConfig, and two builders make worlds and levels. The provider answers the
 * same object the fixture exposes, so a test can fill appConfig after construction.
 */
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/AppConfig/IAppConfigProvider.h"
#include "game/Framework/Services.h"
#include "game/Framework/SharedData/SharedDataProvider.h"
#include "game/Models/AppConfig.h"
#include "game/Models/GameState.h"
#include "support/VirtualTime.h"

namespace Vexo::Testing {

// A catalogue that is already loaded.
class FixedAppConfigProvider final : public IAppConfigProvider {
public:
    explicit FixedAppConfigProvider(std::shared_ptr<AppConfig> config) : config_(std::move(config)) {}
    Task<> InitAsync() override { return {}; }
    std::shared_ptr<AppConfig> GetAppConfig() const override { return config_; }

private:
    std::shared_ptr<AppConfig> config_;
};

// A world with the given level ids.
inline std::shared_ptr<World> MakeWorld(std::string id, std::initializer_list<std::string> levelIds) {
    // Levels keep the order of the list, and a repeated id gives a second Level.
    auto world = std::make_shared<World>();
    world->Id = std::move(id);
    for (const auto& levelId : levelIds) {
        auto level = std::make_shared<Level>();
        level->Id = levelId;
        world->Levels.push_back(level);
    }
    return world;
}

inline std::shared_ptr<GameLevel> MakeLevel(std::string id, int percent, bool vexo = false) {
    auto level = std::make_shared<GameLevel>();
    level->Id = std::move(id);
    level->BestPercent = percent;
    level->BestVexo = vexo;
    return level;
}

// Fresh shared data and a catalogue for every test, on a virtual clock.
class StateFixture {
public:
    // The registrations go into the process-wide locator and are not undone by this class. They
    // stay until something else is registered for those interfaces or the locator is cleared.
    StateFixture() : appConfig(std::make_shared<AppConfig>()) {
        Services::Register<ISharedDataProvider>(std::make_shared<SharedDataProvider>());
        Services::Register<IAppConfigProvider>(std::make_shared<FixedAppConfigProvider>(appConfig));
    }

    VirtualTime time;
    std::shared_ptr<AppConfig> appConfig;
};

}  // namespace Vexo::Testing
