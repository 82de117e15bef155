#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/Framework/Pooling/IEnableDisableHandler.h"
#include "game/Framework/Pooling/ILoadTemplateHandler.h"
#include "game/Framework/Pooling/ISpawner.h"

namespace Vexo {

// A spawner that keeps returned objects for the next spawn of their key: one stack per key
// under a root object "[Pool]" (inactive, kept across scene loads). A spawn takes the top of its
// key's stack, or instantiates a new object (logged as a warning unless switched off), moves it
// out of the pool and shows it. A return hides the object and puts it back; a view marked
// IUnloadable is destroyed instead and its template unloaded. While the process holds more than
// MEMORY_LIMIT bytes, whole pools are destroyed and their templates unloaded, one key after
// another. The game uses SimpleSpawner; this one is kept for screens that would pool.
class SceneObjectPooledSpawner final : public ISpawner {
public:
    static inline bool IsDebugging = false;
    static inline bool WarnOnInstantiate = true;
    static constexpr std::int64_t MEMORY_LIMIT = 524000000;

    SceneObjectPooledSpawner(std::shared_ptr<ILoadTemplateHandler> loadTemplateHandler,
                             std::shared_ptr<IEnableDisableHandler> enableDisableHandler,
                             std::function<std::int64_t()> processMemory = {});

    // Pre-spawns `count` objects of each key into its pool, reporting the share done.
    Task<void> InitPoolAsync(std::vector<std::pair<std::string, int>> lists, Progress progress) override;
    Task<Engine::Ref<Engine::Component>> SpawnCoreAsync(SpawnRequest request) override;
    Engine::Ref<Engine::Component> SpawnCore(SpawnRequest request) override;
    Task<void> ReturnCoreAsync(Engine::Ref<Engine::Component> component) override;

    std::size_t PooledCount(const std::string& key) const;

private:
    Engine::SceneObject& PoolRoot();
    // A pooled object of the key, or a new one under the pool root; none without a template.
    Engine::SceneObject* Take(const std::string& key, const TemplateObject& templateObject);
    Engine::SceneObject& Place(Engine::SceneObject& object, const SpawnRequest& request,
                               const std::string& key);
    static Engine::Ref<Engine::Component> Initialise(Engine::SceneObject& object,
                                                     const SpawnRequest& request);
    void TrimToMemoryLimit();
    void Unload(const std::string& key);

    std::shared_ptr<ILoadTemplateHandler> loadTemplateHandler_;
    std::shared_ptr<IEnableDisableHandler> enableDisableHandler_;
    std::function<std::int64_t()> processMemory_;
    Engine::Ref<Engine::SceneObject> root_;
    std::map<std::string, std::vector<Engine::Ref<Engine::SceneObject>>> pools_;
    std::unordered_map<const Engine::SceneObject*, std::string> keys_;
};

}  // namespace Vexo
