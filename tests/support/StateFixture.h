#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/AppConfig/IAppConfigProvider.h"
#include "game/Models/AppConfig.h"
#include "game/Models/GameState.h"
#include "game/Models/GameStateLinks.h"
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

// A catalogue for every test, on a virtual clock, and links that give states that catalogue:
// the rules of a state need no service.
class StateFixture {
public:
    StateFixture() : appConfig(std::make_shared<AppConfig>()), links(std::make_shared<GameStateLinks>()) {
        links->Catalogue = [config = appConfig] { return config; };
    }

    VirtualTime time;
    std::shared_ptr<AppConfig> appConfig;
    std::shared_ptr<GameStateLinks> links;
};

}  // namespace Vexo::Testing
