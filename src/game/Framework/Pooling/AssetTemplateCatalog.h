#pragma once

#include <memory>
#include <string>

#include "game/Framework/Pooling/ITemplateCatalog.h"

namespace Vexo::Engine {
class IAssetCatalog;
}

namespace Vexo {

// The template loaders' view of the engine's asset catalogue: view templates are catalogue
// assets of type "ViewTemplate" under their key, and built-in resources by name. A key that
// the catalogue does not list gives a handle that ends with none, so the fallback is asked
// without an error being logged for it.
class AssetTemplateCatalog final : public ITemplateCatalog {
public:
    // Over the process's catalogue (Engine::Assets::Catalog()), looked up at each load.
    static std::shared_ptr<ITemplateCatalog> Shared();

    // Over a given catalogue; none means the process's.
    explicit AssetTemplateCatalog(std::shared_ptr<Engine::IAssetCatalog> catalog = nullptr);

    std::shared_ptr<Handle> LoadTemplateAsync(const std::string& key) override;
    TemplateObject LoadBuiltInTemplate(const std::string& key) override;

private:
    Engine::IAssetCatalog& Catalog() const;

    std::shared_ptr<Engine::IAssetCatalog> catalog_;
};

}  // namespace Vexo
