#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/Framework/Pooling/ISpawner.h"
#include "support/FakeViews.h"

namespace Vexo::Testing {

class ScriptedPlayer;

// The spawner seen by the game: a fake view for each view class by name, made at once,
// initialised, recorded, and destroyed when given back.
class FakeSpawner final : public ISpawner {
public:
    explicit FakeSpawner(ScriptedPlayer& player) : player_(player) {}

    // Makes views of `name` with `make` instead of the plain fake.
    void Register(std::string name, std::function<std::shared_ptr<FakeView>()> make);

    Task<void> InitPoolAsync(std::vector<std::pair<std::string, int>>, std::function<void(float)>) override {
        return Task<void>::CompletedTask();
    }
    Task<Engine::Ref<Engine::Component>> SpawnCoreAsync(SpawnRequest request) override;
    Engine::Ref<Engine::Component> SpawnCore(SpawnRequest request) override;
    Task<void> ReturnCoreAsync(Engine::Ref<Engine::Component> component) override;

    // Views spawned and not yet given back, by class name.
    int Live(std::string_view name) const;

private:
    ScriptedPlayer& player_;
    std::map<std::string, std::function<std::shared_ptr<FakeView>()>, std::less<>> factories_;
    std::vector<std::shared_ptr<Engine::SceneObject>> objects_;
};

}  // namespace Vexo::Testing
