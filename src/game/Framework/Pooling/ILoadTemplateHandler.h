#pragma once

#include <memory>
#include <string>

#include "engine/async/Task.h"

namespace Vexo::Engine {
class SceneObject;
}

namespace Vexo {

// A loaded view template: the root of an object tree outside every scene, cloned by a spawn.
using TemplateObject = std::shared_ptr<Engine::SceneObject>;

// One link of the chain that finds a view template by key.
class ILoadTemplateHandler {
public:
    virtual ~ILoadTemplateHandler() = default;

    virtual std::shared_ptr<ILoadTemplateHandler> FallbackHandler() const = 0;
    // Fails when neither this loader nor its fallbacks have the key.
    virtual Task<TemplateObject> LoadTemplate(std::string key) = 0;
    // The template at once when it is already at hand, else none.
    virtual TemplateObject LoadTemplateFast(const std::string& key) = 0;
};

// A loader that holds what it loaded until told to let it go.
class IUnloadTemplateHandler {
public:
    virtual ~IUnloadTemplateHandler() = default;
    virtual void UnloadTemplate(const std::string& key) = 0;
};

}  // namespace Vexo
