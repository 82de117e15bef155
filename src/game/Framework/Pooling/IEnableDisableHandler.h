#pragma once

#include <memory>

#include "engine/async/Task.h"

namespace Vexo::Engine {
class SceneObject;
}

namespace Vexo {

// A show/hide strategy for spawned objects. A handler that cannot deal with an object hands it
// to its fallback.
class IEnableDisableHandler {
public:
    virtual ~IEnableDisableHandler() = default;

    virtual std::shared_ptr<IEnableDisableHandler> FallbackHandler() const = 0;
    virtual Task<void> Enable(Engine::SceneObject& obj) = 0;
    virtual Task<void> Disable(Engine::SceneObject& obj) = 0;
};

}  // namespace Vexo
