#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>

#include "game/Framework/Pooling/IEnableDisableHandler.h"
#include "game/Framework/Pooling/ILoadTemplateHandler.h"
#include "game/Framework/Pooling/ISpawner.h"

namespace Vexo {

// The game's spawner: a spawn loads the template through the loader chain, clones it, shows
// the clone through the show/hide chain and initialises it; a return hides the object,
// destroys it at once and releases the template. The spawner outlives its spawns and returns
// (it is a service of the whole run).
//
// Templates are held for as long as any object of their key lives or is on its way: a return
// releases the template only when it took back the last one, so the synchronous Spawn keeps
// finding templates that other live objects still use.
class SimpleSpawner final : public ISpawner {
public:
    static inline bool IsDebugging = false;

    // Missing links are replaced by the catalogue loader over the built-in loader, and by the
    // scene-object handler.
    SimpleSpawner(std::shared_ptr<ILoadTemplateHandler> loadTemplateHandler,
                  std::shared_ptr<IEnableDisableHandler> enableDisableHandler);
    SimpleSpawner() : SimpleSpawner(nullptr, nullptr) {}

    Task<void> InitPoolAsync(std::vector<std::pair<std::string, int>> lists, Progress progress) override;
    Task<Engine::Ref<Engine::Component>> SpawnCoreAsync(SpawnRequest request) override;
    Engine::Ref<Engine::Component> SpawnCore(SpawnRequest request) override;
    Task<void> ReturnCoreAsync(Engine::Ref<Engine::Component> component) override;

    // The key each live spawned object came from (returned and destroyed objects are forgotten).
    std::size_t ActiveObjectCount() const;
    std::size_t LiveObjectsOf(const std::string& key) const;

    const std::shared_ptr<ILoadTemplateHandler>& LoadTemplateHandler() const { return loadTemplateHandler_; }
    const std::shared_ptr<IEnableDisableHandler>& EnableDisableHandler() const {
        return enableDisableHandler_;
    }

private:
    struct ActiveObject {
        Engine::Ref<Engine::SceneObject> object;
        std::string key;
    };

    std::string KeyOf(const SpawnRequest& request) const;
    Engine::SceneObject& Place(const Engine::SceneObject& templateObject, Engine::SceneObject* parent,
                               const SpawnRequest& request, const std::string& key);
    static Engine::Ref<Engine::Component> Initialise(Engine::SceneObject& object,
                                                     const SpawnRequest& request);
    void EndLoading(const std::string& key);
    void ReleaseIfUnused(const std::string& key);

    std::shared_ptr<ILoadTemplateHandler> loadTemplateHandler_;
    std::shared_ptr<IEnableDisableHandler> enableDisableHandler_;
    std::unordered_map<const Engine::SceneObject*, ActiveObject> activeObjectKeys_;
    // Spawns of a key that are still waiting for its template.
    std::unordered_map<std::string, int> loading_;
    std::size_t pruneAt_ = 64;
};

}  // namespace Vexo
