/*
 * Moves objects between two tables: pools_ holds hidden objects by template key, and keys_
 * remembers which key a placed object came from. A spawn trims memory, takes or instantiates an
 * object, places it, shows it and runs its Init. A return hides the object, looks its key up by
 * address and either pools or destroys it. Objects are held through weak Refs that read as empty
 * once the object is destroyed, so the code tests them again after waits and when it reads a pool.
 */
#include "game/Framework/Pooling/SceneObjectPooledSpawner.h"

#include <stdexcept>

#include "engine/async/Scheduler.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "game/Debug.h"
#include "game/Framework/Pooling/IInitable.h"
#include "game/Framework/Pooling/IUnloadable.h"
#include "game/Framework/Pooling/MemoryUtils.h"

namespace Vexo {

namespace {
constexpr std::string_view LogName = "SceneObjectPooledSpawner";
}

SceneObjectPooledSpawner::SceneObjectPooledSpawner(
    std::shared_ptr<ILoadTemplateHandler> loadTemplateHandler,
    std::shared_ptr<IEnableDisableHandler> enableDisableHandler, std::function<std::int64_t()> processMemory)
    : loadTemplateHandler_(std::move(loadTemplateHandler)),
      enableDisableHandler_(std::move(enableDisableHandler)),
      processMemory_(processMemory ? std::move(processMemory)
                                   : std::function<std::int64_t()>(&MemoryUtils::GetProcessMemory)) {
    // Tests the members, because the parameters of the same names have already been moved from.
    if (!loadTemplateHandler_ || !enableDisableHandler_)
        throw std::invalid_argument(
            "[SceneObjectPooledSpawner] needs a template loader and a show/hide handler");
}

Engine::SceneObject& SceneObjectPooledSpawner::PoolRoot() {
    // The root is made on first need, and made again if the earlier one has been destroyed, since
    // root_ then gives null.
    if (auto* root = root_.Get()) return *root;
    auto& root = Engine::SceneObject::Create("[Pool]");
    root.SetActive(false);
    root.DontDestroyOnLoad();
    root_ = Engine::Ref<Engine::SceneObject>(&root);
    return root;
}

std::size_t SceneObjectPooledSpawner::PooledCount(const std::string& key) const {
    const auto it = pools_.find(key);
    if (it == pools_.end()) return 0;
    std::size_t count = 0;
    // A pool may still list objects destroyed elsewhere. Skipping them makes a count of 0 mean
    // that Take will find nothing to reuse and needs a template.
    for (const auto& object : it->second) count += object ? 1 : 0;
    return count;
}

Engine::SceneObject* SceneObjectPooledSpawner::Take(const std::string& key,
                                                    const TemplateObject& templateObject) {
    auto& pool = pools_[key];
    // Pops from the back and drops destroyed entries on the way: with [A, B] and B destroyed, B is
    // discarded and A is returned.
    while (!pool.empty()) {
        auto object = pool.back();
        pool.pop_back();
        if (auto* alive = object.Get()) return alive;
    }
    if (!templateObject) return nullptr;
    if (WarnOnInstantiate) Debug::LogWarning("[" + std::string(LogName) + "] Instantiate(" + key + ")");
    return &Engine::SceneObject::Instantiate(*templateObject, &PoolRoot());
}

Engine::SceneObject& SceneObjectPooledSpawner::Place(Engine::SceneObject& object, const SpawnRequest& request,
                                                     const std::string& key) {
    Engine::SceneObject* parent = request.parent != nullptr ? &request.parent->Owner() : nullptr;
    // Without a parent the object becomes a root of the pool's scene, the one kept across loads.
    object.SetParent(parent, false);
    object.GetTransform().SetPosition(request.position);
    object.GetTransform().SetRotation(request.rotation);
    // Set after the parent, because a sibling index is a position among that parent's children.
    if (request.siblingIndex) object.SetSiblingIndex(*request.siblingIndex);
    // ReturnCoreAsync finds the key through this entry. Assigning also overwrites an entry left by
    // an earlier object that had the same address.
    keys_[&object] = key;
    return object;
}

Engine::Ref<Engine::Component> SceneObjectPooledSpawner::Initialise(Engine::SceneObject& object,
                                                                    const SpawnRequest& request) {
    Engine::Component* component = request.find(object);
    if (component == nullptr) return {};
    // Runs on every spawn, so a reused object is initialised again just like a new one.
    if (auto* initable = dynamic_cast<IInitable*>(component)) initable->Init();
    return Engine::Ref<Engine::Component>(component);
}

Task<void> SceneObjectPooledSpawner::InitPoolAsync(std::vector<std::pair<std::string, int>> lists,
                                                   Progress progress) {
    int total = 0;
    // Skips counts of 0 or less just as the loop below does, so the share ends at exactly 1.
    // Counts 2, 0 and 3 give a total of 5 and reports of 0.2, 0.4, 0.6, 0.8 and 1.0.
    for (const auto& [key, count] : lists) total += count > 0 ? count : 0;
    int done = 0;
    for (const auto& [key, count] : lists) {
        if (count <= 0) continue;
        const TemplateObject templateObject = co_await loadTemplateHandler_->LoadTemplate(key);
        for (int i = 0; i < count; ++i) {
            TrimToMemoryLimit();
            auto& object = Engine::SceneObject::Instantiate(*templateObject, &PoolRoot());
            // The pool is looked up anew for each object, because the trim above may have erased
            // this key's entry.
            pools_[key].push_back(Engine::Ref<Engine::SceneObject>(&object));
            progress.Report(static_cast<float>(++done) / static_cast<float>(total));
        }
    }
    // With nothing to make, the loop reports nothing, so completion is reported here.
    if (total == 0) progress.Report(1.0f);
}

Task<Engine::Ref<Engine::Component>> SceneObjectPooledSpawner::SpawnCoreAsync(SpawnRequest request) {
    const std::string key = request.key.empty() ? std::string(request.typeName) : request.key;
    if (IsDebugging) Debug::Log("[" + std::string(LogName) + "] SpawnAsync(" + key + ")");
    // Trims before the count is read: the trim may destroy this very key's pool, and the template
    // must then be loaded.
    TrimToMemoryLimit();
    TemplateObject templateObject;
    if (PooledCount(key) == 0) templateObject = co_await loadTemplateHandler_->LoadTemplate(key);
    Engine::SceneObject* taken = Take(key, templateObject);
    if (taken == nullptr)
        throw std::runtime_error("[" + std::string(LogName) + "] SpawnAsync(" + key + ") => no template");
    auto& object = Place(*taken, request, key);
    // Showing may take time and the object may be destroyed meanwhile. The weak handle reveals
    // that, and the caller then gets an empty Ref.
    const Engine::Ref<Engine::SceneObject> handle(&object);
    co_await enableDisableHandler_->Enable(object);
    if (!handle) co_return Engine::Ref<Engine::Component>();
    co_return Initialise(*handle, request);
}

Engine::Ref<Engine::Component> SceneObjectPooledSpawner::SpawnCore(SpawnRequest request) {
    const std::string key = request.key.empty() ? std::string(request.typeName) : request.key;
    if (IsDebugging) Debug::Log("[" + std::string(LogName) + "] SpawnAsync(" + key + ")");
    TrimToMemoryLimit();
    Engine::SceneObject* taken =
        Take(key, PooledCount(key) == 0 ? loadTemplateHandler_->LoadTemplateFast(key) : TemplateObject());
    if (taken == nullptr) return {};
    auto& object = Place(*taken, request, key);
    // A synchronous spawn cannot wait for the show, so Init may run while the show is still in
    // progress.
    Async::Forget(enableDisableHandler_->Enable(object), LogName);
    return Initialise(object, request);
}

Task<void> SceneObjectPooledSpawner::ReturnCoreAsync(Engine::Ref<Engine::Component> component) {
    Engine::Component* target = component.Get();
    if (target == nullptr) co_return;
    Engine::SceneObject& owner = target->Owner();
    // Keeps the object's memory through the hide, so no new object can take its address and the
    // lookup in keys_ finds this object's entry.
    const auto keepAlive = owner.shared_from_this();
    const Engine::SceneObject* address = &owner;
    const Engine::Ref<Engine::SceneObject> object(&owner);
    // Read before the wait, since the component may be destroyed while its object is being hidden.
    const bool unloadable = dynamic_cast<IUnloadable*>(target) != nullptr;
    if (IsDebugging) Debug::Log("[" + std::string(LogName) + "] ReturnAsync(" + owner.Name() + ")");

    co_await enableDisableHandler_->Disable(owner);

    const auto it = keys_.find(address);
    // Reached for an object that this spawner did not place or that was already returned. By then
    // it has been hidden.
    if (it == keys_.end())
        throw std::out_of_range("The given key '" + owner.Name() + "' was not present in the dictionary.");
    // Copied, because erasing the entry destroys the string it holds.
    const std::string key = it->second;
    keys_.erase(it);
    Engine::SceneObject* alive = object.Get();
    // Destroyed during the hide: its key is already forgotten and nothing goes back to the pool.
    if (alive == nullptr) co_return;
    if (unloadable) {
        Engine::SceneObject::Destroy(*alive);
        Unload(key);
        co_return;
    }
    alive->SetParent(&PoolRoot(), false);
    pools_[key].push_back(object);
}

void SceneObjectPooledSpawner::TrimToMemoryLimit() {
    // Each round erases one pool, the first non-empty one in key order, so the loop ends even if
    // the measured memory never drops. With "a" empty and "b" holding three objects, "b" goes
    // first. A reading of 0, given when memory is unknown, trims nothing.
    while (processMemory_() > MEMORY_LIMIT) {
        auto victim = pools_.begin();
        while (victim != pools_.end() && victim->second.empty()) ++victim;
        if (victim == pools_.end()) return;
        const std::string key = victim->first;
        for (auto& pooled : victim->second)
            if (auto* alive = pooled.Get()) Engine::SceneObject::Destroy(*alive);
        pools_.erase(victim);
        Unload(key);
    }
}

void SceneObjectPooledSpawner::Unload(const std::string& key) {
    // Unloading is optional for a loader; one without that interface keeps its templates.
    if (auto* unloader = dynamic_cast<IUnloadTemplateHandler*>(loadTemplateHandler_.get()))
        unloader->UnloadTemplate(key);
}

}  // namespace Vexo
