/*
 * Clones a template for each spawn and destroys the clone on return, with no reuse. Two tables
 * decide how long a template stays loaded: loading_ counts the asynchronous spawns waiting for a
 * key, and activeObjectKeys_ maps a clone's address to its key and a weak Ref. Place adds the
 * entry that ReturnCoreAsync later needs to find the key. Returns and failed asynchronous spawns
 * end in ReleaseIfUnused, which unloads the template when neither table shows a use of it.
 */
#include "game/Framework/Pooling/SimpleSpawner.h"

#include <algorithm>
#include <stdexcept>

#include "engine/async/Scheduler.h"
#include "game/Debug.h"
#include "game/Framework/Pooling/BuiltInTemplateCreateObjectHandler.h"
#include "game/Framework/Pooling/CatalogTemplateCreateObjectHandler.h"
#include "game/Framework/Pooling/IInitable.h"
#include "game/Framework/Pooling/SceneObjectEnableDisableHandler.h"

namespace Vexo {

namespace {
constexpr std::string_view LogName = "SimpleSpawner";
}

SimpleSpawner::SimpleSpawner(std::shared_ptr<ILoadTemplateHandler> loadTemplateHandler,
                             std::shared_ptr<IEnableDisableHandler> enableDisableHandler)
    : loadTemplateHandler_(std::move(loadTemplateHandler)),
      enableDisableHandler_(std::move(enableDisableHandler)) {
    if (!loadTemplateHandler_) {
        loadTemplateHandler_ = std::make_shared<CatalogTemplateCreateObjectHandler>(
            std::make_shared<BuiltInTemplateCreateObjectHandler>(nullptr));
    }
    if (!enableDisableHandler_) enableDisableHandler_ = std::make_shared<SceneObjectEnableDisableHandler>();
}

// Nothing is pooled, so the lists are ignored and no progress is reported.
Task<void> SimpleSpawner::InitPoolAsync(std::vector<std::pair<std::string, int>>,
                                        std::function<void(float)>) {
    return Task<void>::CompletedTask();
}

std::string SimpleSpawner::KeyOf(const SpawnRequest& request) const {
    std::string key = request.key.empty() ? std::string(request.typeName) : request.key;
    if (IsDebugging) Debug::Log("[" + std::string(LogName) + "] SpawnAsync(" + key + ")");
    return key;
}

Engine::SceneObject& SimpleSpawner::Place(const Engine::SceneObject& templateObject,
                                          Engine::SceneObject* parent, const SpawnRequest& request,
                                          const std::string& key) {
    auto& object = Engine::SceneObject::Instantiate(templateObject, parent, request.position,
                                                    request.rotation, request.siblingIndex);
    // Objects destroyed without a return (their scene went) are dropped now and then.
    if (activeObjectKeys_.size() >= pruneAt_) {
        // Sweeping at a doubling threshold keeps the cost per spawn low: if 64 entries are all
        // alive, the next sweep waits for 128; if 10 survive, the threshold stays at 64.
        std::erase_if(activeObjectKeys_, [](const auto& entry) { return !entry.second.object; });
        pruneAt_ = std::max<std::size_t>(64, activeObjectKeys_.size() * 2);
    }
    // Added after the sweep, and by assignment, so an entry left by a destroyed object at the same
    // address is replaced.
    activeObjectKeys_[&object] = ActiveObject{Engine::Ref<Engine::SceneObject>(&object), key};
    return object;
}

Engine::Ref<Engine::Component> SimpleSpawner::Initialise(Engine::SceneObject& object,
                                                         const SpawnRequest& request) {
    Engine::Component* component = request.find(object);
    if (component == nullptr) return {};
    if (auto* initable = dynamic_cast<IInitable*>(component)) initable->Init();
    return Engine::Ref<Engine::Component>(component);
}

Task<Engine::Ref<Engine::Component>> SimpleSpawner::SpawnCoreAsync(SpawnRequest request) {
    const std::string key = KeyOf(request);
    // The parent may go while the template loads (its screen was closed).
    const bool hasParent = request.parent != nullptr;
    // A weak Ref alone cannot tell a parent that has gone from one that was never given; hasParent
    // keeps the two cases apart.
    const Engine::Ref<Engine::SceneObject> parent(hasParent ? &request.parent->Owner() : nullptr);

    // Counted before the wait, so that returning the key's last live object meanwhile does not
    // unload the template this spawn is about to use.
    ++loading_[key];
    TemplateObject templateObject;
    try {
        templateObject = co_await loadTemplateHandler_->LoadTemplate(key);
    } catch (...) {
        EndLoading(key);
        throw;
    }
    // Must come before the ReleaseIfUnused calls below, which would otherwise see this spawn as
    // still loading and keep the template.
    EndLoading(key);
    if (!templateObject) {
        ReleaseIfUnused(key);
        throw std::runtime_error("[" + std::string(LogName) + "] SpawnAsync(" + key +
                                 ") => the loader gave no template");
    }
    if (hasParent && !parent) {
        // The template was loaded for nothing, so it is released unless another spawn or live
        // object uses the key.
        ReleaseIfUnused(key);
        throw std::runtime_error("[" + std::string(LogName) + "] SpawnAsync(" + key +
                                 ") => the parent was destroyed while the template loaded");
    }

    // Nothing is awaited between EndLoading and this call, so the key passes from the loading
    // count to the table of live objects without a return coming in between.
    auto& placed = Place(*templateObject, parent.Get(), request, key);
    const Engine::Ref<Engine::SceneObject> object(&placed);
    co_await enableDisableHandler_->Enable(placed);
    // The object may be destroyed while it is being shown; the caller then gets an empty Ref and
    // Init is not run.
    if (!object) co_return Engine::Ref<Engine::Component>();
    co_return Initialise(*object, request);
}

Engine::Ref<Engine::Component> SimpleSpawner::SpawnCore(SpawnRequest request) {
    const std::string key = KeyOf(request);
    const TemplateObject templateObject = loadTemplateHandler_->LoadTemplateFast(key);
    if (!templateObject) return {};
    Engine::SceneObject* parent = request.parent != nullptr ? &request.parent->Owner() : nullptr;
    auto& object = Place(*templateObject, parent, request, key);
    // The show is started but not awaited, so the caller gets the component at once, perhaps
    // before the show has ended.
    Async::Forget(enableDisableHandler_->Enable(object), LogName);
    return Initialise(object, request);
}

Task<void> SimpleSpawner::ReturnCoreAsync(Engine::Ref<Engine::Component> component) {
    Engine::Component* target = component.Get();
    if (IsDebugging) {
        Debug::Log("[" + std::string(LogName) + "] ReturnAsync(" +
                   (target != nullptr ? target->Owner().Name() : "null") + ")");
    }
    if (target == nullptr) co_return;
    Engine::SceneObject& owner = target->Owner();
    // Holds the object's memory through the hide, so that its address stays its own.
    const auto keepAlive = owner.shared_from_this();
    const Engine::SceneObject* address = &owner;
    const Engine::Ref<Engine::SceneObject> object(&owner);

    co_await enableDisableHandler_->Disable(owner);

    // Looked up after the hide, because spawns and returns during the wait may change the table
    // and invalidate an earlier iterator.
    const auto it = activeObjectKeys_.find(address);
    // A second return of the same object ends here once the first has erased the entry.
    if (it == activeObjectKeys_.end()) {
        throw std::out_of_range("The given key '" + owner.Name() + "' was not present in the dictionary.");
    }
    const std::string key = it->second.key;
    // Erased before ReleaseIfUnused, so this object no longer counts as a use. With two live
    // objects of a key, the first return leaves one and keeps the template; the second leaves none
    // and unloads it.
    activeObjectKeys_.erase(it);
    if (auto* alive = object.Get()) Engine::SceneObject::Destroy(*alive);
    ReleaseIfUnused(key);
}

void SimpleSpawner::EndLoading(const std::string& key) {
    auto it = loading_.find(key);
    // The entry is removed at zero because ReleaseIfUnused tests for its presence, not its value:
    // two waiting spawns go from 2 to 1, then to no entry.
    if (it != loading_.end() && --it->second <= 0) loading_.erase(it);
}

void SimpleSpawner::ReleaseIfUnused(const std::string& key) {
    if (loading_.contains(key)) return;
    if (LiveObjectsOf(key) > 0) return;
    if (auto* unloader = dynamic_cast<IUnloadTemplateHandler*>(loadTemplateHandler_.get()))
        unloader->UnloadTemplate(key);
}

std::size_t SimpleSpawner::ActiveObjectCount() const {
    std::size_t count = 0;
    for (const auto& [address, entry] : activeObjectKeys_) count += entry.object ? 1 : 0;
    return count;
}

std::size_t SimpleSpawner::LiveObjectsOf(const std::string& key) const {
    std::size_t count = 0;
    // Entries of destroyed objects stay until a sweep, so the Ref is tested too; otherwise they
    // would keep the template loaded.
    for (const auto& [address, entry] : activeObjectKeys_)
        count += (entry.key == key && entry.object) ? 1 : 0;
    return count;
}

}  // namespace Vexo
