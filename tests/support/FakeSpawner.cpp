/*
 * Answers spawn requests at once with fake views and logs spawns and returns in the scripted
 * player's calls. The asynchronous spawn wraps the synchronous one in a finished task. objects_
 * holds what was spawned until ReturnCoreAsync removes and destroys it, and the keyboard in use is
 * also noted with the player.
 */
#include "support/FakeSpawner.h"

#include <algorithm>

#include "support/ScriptedPlayer.h"

namespace Vexo::Testing {

void FakeSpawner::Register(std::string name, std::function<std::shared_ptr<FakeView>()> make) {
    factories_[std::move(name)] = std::move(make);
}

Task<Engine::Ref<Engine::Component>> FakeSpawner::SpawnCoreAsync(SpawnRequest request) {
    return Task<Engine::Ref<Engine::Component>>::FromResult(SpawnCore(std::move(request)));
}

Engine::Ref<Engine::Component> FakeSpawner::SpawnCore(SpawnRequest request) {
    // A key wins over the type name. The result picks the factory and names the object, which is
    // what Live counts by.
    const std::string name = request.key.empty() ? std::string(request.typeName) : request.key;
    std::shared_ptr<FakeView> view;
    if (const auto it = factories_.find(name); it != factories_.end()) {
        view = it->second();
    } else {
        auto plain = std::make_shared<FakePlainView>();
        plain->viewName = name;
        view = plain;
    }
    // Set before Init, because a view's Init may already record calls through the player.
    view->player = &player_;
    auto object = Engine::SceneObject::CreateTemplate(name);
    object->AddComponent(view);
    objects_.push_back(object);
    player_.calls.push_back("spawn " + name);
    if (auto* keyboard = dynamic_cast<FakeKeyboardView*>(view.get())) player_.NoteKeyboard(keyboard);
    view->Init();
    Engine::Component* found = request.find ? request.find(*object) : view.get();
    return Engine::Ref<Engine::Component>(found);
}

Task<void> FakeSpawner::ReturnCoreAsync(Engine::Ref<Engine::Component> component) {
    auto* target = component.Get();
    if (target == nullptr) return Task<void>::CompletedTask();
    player_.calls.push_back("return " + std::string(target->TypeName()));
    if (dynamic_cast<FakeKeyboardView*>(target) == player_.Keyboard()) player_.NoteKeyboard(nullptr);
    Engine::SceneObject* object = &target->Owner();
    const auto it =
        std::find_if(objects_.begin(), objects_.end(), [&](const auto& o) { return o.get() == object; });
    // An object that is not in the list is logged above but not destroyed.
    if (it != objects_.end()) {
        // The copy keeps the object alive while it leaves the list and is destroyed.
        auto held = *it;
        objects_.erase(it);
        Engine::SceneObject::Destroy(*held);
    }
    return Task<void>::CompletedTask();
}

int FakeSpawner::Live(std::string_view name) const {
    return static_cast<int>(std::count_if(objects_.begin(), objects_.end(), [&](const auto& o) {
        return !o->IsDestroyed() && o->Name() == name;
    }));
}

}  // namespace Vexo::Testing
