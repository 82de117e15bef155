#pragma once

#include "game/Framework/Pooling/ISpawner.h"
#include "game/Framework/Services.h"

namespace Vexo {

// Static access to the registered ISpawner, fetched at each call. Callers give no key (the
// key is the class name) except where one view class has several templates.
class Spawner {
public:
    template <class T>
    static Task<Engine::Ref<T>> SpawnAsync(std::string key = {}, Engine::Vector3 position = {},
                                           Engine::Quaternion rotation = {},
                                           Engine::Transform* parent = nullptr,
                                           std::optional<int> siblingIndex = std::nullopt) {
        return Services::GetService<ISpawner>()->SpawnAsync<T>(std::move(key), position, rotation, parent,
                                                               siblingIndex);
    }

    template <class T>
    static Engine::Ref<T> Spawn(std::string key = {}, Engine::Vector3 position = {},
                                Engine::Quaternion rotation = {}, Engine::Transform* parent = nullptr,
                                std::optional<int> siblingIndex = std::nullopt) {
        return Services::GetService<ISpawner>()->Spawn<T>(std::move(key), position, rotation, parent,
                                                          siblingIndex);
    }

    template <class T>
    static Task<void> ReturnAsync(Engine::Ref<T> component) {
        return Services::GetService<ISpawner>()->ReturnAsync<T>(std::move(component));
    }
};

}  // namespace Vexo
