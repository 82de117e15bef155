#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/templates/ComponentTypes.h"
#include "engine/templates/TemplateLoader.h"

namespace Vexo {

// What one spawn asks for, with the requested component type erased: `typeName` is the key
// when none is given, `find` takes the component of that type from the new object.
struct SpawnRequest {
    std::string key;
    std::string_view typeName;
    std::function<Engine::Component*(Engine::SceneObject&)> find;
    Engine::Vector3 position;
    Engine::Quaternion rotation;
    Engine::Transform* parent = nullptr;
    std::optional<int> siblingIndex;
};

// Spawns views from their templates and takes them back. The typed operations are front ends
// over the type-erased core that implementations (and test doubles) provide.
class ISpawner {
public:
    virtual ~ISpawner() = default;

    virtual Task<void> InitPoolAsync(std::vector<std::pair<std::string, int>> lists,
                                     std::function<void(float)> progress) = 0;
    // Loads the template, instantiates it, shows it and initialises the component; answers
    // none when the object has no component of the requested type.
    virtual Task<Engine::Ref<Engine::Component>> SpawnCoreAsync(SpawnRequest request) = 0;
    // The same at once, from an already loaded template; none when it is not loaded.
    virtual Engine::Ref<Engine::Component> SpawnCore(SpawnRequest request) = 0;
    // Hides the object, destroys it and releases its template.
    virtual Task<void> ReturnCoreAsync(Engine::Ref<Engine::Component> component) = 0;

    template <class T>
    Task<Engine::Ref<T>> SpawnAsync(std::string key = {}, Engine::Vector3 position = {},
                                    Engine::Quaternion rotation = {}, Engine::Transform* parent = nullptr,
                                    std::optional<int> siblingIndex = std::nullopt) {
        return Typed<T>(SpawnCoreAsync(Request<T>(std::move(key), position, rotation, parent, siblingIndex)));
    }

    template <class T>
    Engine::Ref<T> Spawn(std::string key = {}, Engine::Vector3 position = {},
                         Engine::Quaternion rotation = {}, Engine::Transform* parent = nullptr,
                         std::optional<int> siblingIndex = std::nullopt) {
        return Engine::Ref<T>(dynamic_cast<T*>(
            SpawnCore(Request<T>(std::move(key), position, rotation, parent, siblingIndex)).Get()));
    }

    template <class T>
    Task<void> ReturnAsync(Engine::Ref<T> component) {
        return ReturnCoreAsync(Engine::Ref<Engine::Component>(component));
    }

private:
    template <class T>
    static SpawnRequest Request(std::string key, Engine::Vector3 position, Engine::Quaternion rotation,
                                Engine::Transform* parent, std::optional<int> siblingIndex) {
        // The class asked for is one its template may name.
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            Engine::ComponentTypes::EnsureRegistered<T>();
        return SpawnRequest{
            std::move(key),
            T::Name,
            [](Engine::SceneObject& object) -> Engine::Component* { return object.GetComponent<T>(); },
            position,
            rotation,
            parent,
            siblingIndex};
    }

    template <class T>
    static Task<Engine::Ref<T>> Typed(Task<Engine::Ref<Engine::Component>> spawn) {
        auto component = co_await spawn;
        co_return Engine::Ref<T>(dynamic_cast<T*>(component.Get()));
    }
};

}  // namespace Vexo
