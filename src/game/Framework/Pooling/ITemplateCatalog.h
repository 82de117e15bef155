#pragma once

#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "game/Framework/Pooling/ILoadTemplateHandler.h"

namespace Vexo {

// What the template loaders ask of the asset catalogue and of the built-in resources: a
// template load by key that yields a handle, and the built-in template of a name.
class ITemplateCatalog {
public:
    // One catalogue load: its completion, and the hold on what it loaded until released.
    class Handle {
    public:
        virtual ~Handle() = default;
        // Ends with the template, with none when the key holds no template, or with the
        // catalogue's error.
        virtual Task<TemplateObject> Completion() = 0;
        virtual bool IsValid() const = 0;
        virtual void Release() = 0;
        virtual std::string Describe() const = 0;
    };

    virtual ~ITemplateCatalog() = default;

    virtual std::shared_ptr<Handle> LoadTemplateAsync(const std::string& key) = 0;
    // The built-in template of that name, or none.
    virtual TemplateObject LoadBuiltInTemplate(const std::string& key) = 0;
};

}  // namespace Vexo
