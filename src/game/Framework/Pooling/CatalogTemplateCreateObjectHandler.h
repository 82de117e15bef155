#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/Framework/Pooling/ILoadTemplateHandler.h"
#include "game/Framework/Pooling/ITemplateCatalog.h"

namespace Vexo {

// Loads view templates from the asset catalogue, holding each key's load until the template
// is unloaded; a key the catalogue cannot give goes to the fallback loader. Overlapping loads
// of one key share the first catalogue load, and end with its template or its failure.
class CatalogTemplateCreateObjectHandler final : public ILoadTemplateHandler, public IUnloadTemplateHandler {
public:
    static inline bool IsDebugging = false;

    explicit CatalogTemplateCreateObjectHandler(std::shared_ptr<ILoadTemplateHandler> fallback = nullptr,
                                                std::shared_ptr<ITemplateCatalog> catalog = nullptr);

    std::shared_ptr<ILoadTemplateHandler> FallbackHandler() const override { return fallback_; }
    void SetFallbackHandler(std::shared_ptr<ILoadTemplateHandler> fallback) {
        fallback_ = std::move(fallback);
    }

    Task<TemplateObject> LoadTemplate(std::string key) override;
    TemplateObject LoadTemplateFast(const std::string& key) override;
    void UnloadTemplate(const std::string& key) override;

    bool HoldsHandle(const std::string& key) const { return handles_.contains(key); }
    bool HoldsTemplate(const std::string& key) const { return templates_.contains(key); }

private:
    Task<TemplateObject> LoadFirst(std::string key, std::shared_ptr<ITemplateCatalog::Handle> handle);
    void DropHandle(const std::string& key, const std::shared_ptr<ITemplateCatalog::Handle>& handle);

    std::shared_ptr<ILoadTemplateHandler> fallback_;
    std::shared_ptr<ITemplateCatalog> catalog_;
    std::map<std::string, std::shared_ptr<ITemplateCatalog::Handle>> handles_;
    std::map<std::string, TemplateObject> templates_;
    // The first load of each key that is still running; later callers await it.
    std::map<std::string, Task<TemplateObject>> loading_;
};

}  // namespace Vexo
