#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/Framework/Pooling/ISpawner.h"

namespace Vexo::Testing {

// A spawner in front of another: the keys a test names are answered by the test (a stand-in
// view, or a failure), every other spawn and every return goes to the spawner behind.
class InterceptingSpawner final : public ISpawner {
public:
    using Make = std::function<Engine::Ref<Engine::Component>(const SpawnRequest&)>;

    explicit InterceptingSpawner(std::shared_ptr<ISpawner> inner) : inner_(std::move(inner)) {}

    // Spawns of `key` call `make`; a `make` that throws fails the spawn.
    void Intercept(std::string key, Make make) { intercepted_[std::move(key)] = std::move(make); }
    // The next spawn of `key` fails, as a template the catalogue cannot give.
    void FailNext(const std::string& key) { ++failures_[key]; }
    int Count(const std::string& key) const;

    Task<void> InitPoolAsync(std::vector<std::pair<std::string, int>> lists, Progress progress) override {
        return inner_->InitPoolAsync(std::move(lists), std::move(progress));
    }
    Task<Engine::Ref<Engine::Component>> SpawnCoreAsync(SpawnRequest request) override;
    Engine::Ref<Engine::Component> SpawnCore(SpawnRequest request) override;
    Task<void> ReturnCoreAsync(Engine::Ref<Engine::Component> component) override;

private:
    static std::string KeyOf(const SpawnRequest& request) {
        return request.key.empty() ? std::string(request.typeName) : request.key;
    }

    std::shared_ptr<ISpawner> inner_;
    std::map<std::string, Make> intercepted_;
    std::map<std::string, int> counts_;
    std::map<std::string, int> failures_;
    // The objects the test's makers gave: their return destroys them here.
    std::vector<Engine::Ref<Engine::SceneObject>> made_;
};

}  // namespace Vexo::Testing
