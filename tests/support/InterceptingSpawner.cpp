/*
 * Routes each spawn by its key, either to a maker the test supplied or to the inner spawner, and
 * counts it either way. Objects from makers are remembered in made_, so that a return can tell
 * them from the inner spawner's own.
 */
#include "support/InterceptingSpawner.h"

#include <stdexcept>

namespace Vexo::Testing {

int InterceptingSpawner::Count(const std::string& key) const {
    const auto found = counts_.find(key);
    return found == counts_.end() ? 0 : found->second;
}

Task<Engine::Ref<Engine::Component>> InterceptingSpawner::SpawnCoreAsync(SpawnRequest request) {
    const std::string key = KeyOf(request);
    ++counts_[key];
    // Pending failures come before makers and are used up one per spawn: after two FailNext calls,
    // two spawns here fail and the third goes on.
    if (auto failing = failures_.find(key); failing != failures_.end() && failing->second > 0) {
        --failing->second;
        return Task<Engine::Ref<Engine::Component>>::FromException(
            std::make_exception_ptr(std::runtime_error("[InterceptingSpawner] No template \"" + key + "\"")));
    }
    const auto found = intercepted_.find(key);
    if (found == intercepted_.end()) return inner_->SpawnCoreAsync(std::move(request));
    try {
        auto made = found->second(request);
        if (auto* component = made.Get()) made_.emplace_back(&component->Owner());
        return Task<Engine::Ref<Engine::Component>>::FromResult(made);
    } catch (...) {
        // A maker's exception travels in the task, not out of this call.
        return Task<Engine::Ref<Engine::Component>>::FromException(std::current_exception());
    }
}

Engine::Ref<Engine::Component> InterceptingSpawner::SpawnCore(SpawnRequest request) {
    const std::string key = KeyOf(request);
    ++counts_[key];
    const auto found = intercepted_.find(key);
    if (found == intercepted_.end()) return inner_->SpawnCore(std::move(request));
    auto made = found->second(request);
    if (auto* component = made.Get()) made_.emplace_back(&component->Owner());
    return made;
}

Task<void> InterceptingSpawner::ReturnCoreAsync(Engine::Ref<Engine::Component> component) {
    auto* target = component.Get();
    for (auto it = made_.begin(); target != nullptr && it != made_.end(); ++it) {
        // Matching is by owning object, so another component of the same object also counts. A
        // null component skips the loop and goes to the inner spawner.
        if (it->Get() != &target->Owner()) continue;
        made_.erase(it);
        Engine::SceneObject::Destroy(target->Owner());
        return Task<void>::CompletedTask();
    }
    return inner_->ReturnCoreAsync(std::move(component));
}

}  // namespace Vexo::Testing
