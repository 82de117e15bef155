#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "game/Framework/Pooling/ITemplateCatalog.h"

namespace Vexo {

// View templates from the shipped asset folder: the catalogue's are "templates/<key>.json",
// the built-in ones "builtin/templates/<key>.json". A catalogue load completes on the next
// frame, as a load from storage does; a built-in load completes at once.
class AssetTemplateCatalog final : public ITemplateCatalog {
public:
    // Over Paths::AssetsPath(), read at each load.
    static std::shared_ptr<ITemplateCatalog> Shared();

    // Over a fixed folder (tests).
    explicit AssetTemplateCatalog(std::filesystem::path root = {});

    std::shared_ptr<Handle> LoadTemplateAsync(const std::string& key) override;
    TemplateObject LoadBuiltInTemplate(const std::string& key) override;

    // Whether a key can name a file of ours: letters, digits, '_', '-' and '.', never "..".
    static bool IsSafeKey(const std::string& key);

private:
    std::filesystem::path Root() const;

    std::filesystem::path root_;
};

}  // namespace Vexo
