#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/AssetCatalog.h"

namespace Vexo::Engine {

class SceneObject;

// A view template as the asset catalogue holds it: the JSON file read into a template object
// tree (see TemplateLoader), named after its key. Index entries give it the type "ViewTemplate".
struct ViewTemplate {
    static constexpr std::string_view AssetTypeName = "ViewTemplate";

    std::shared_ptr<SceneObject> root;

    // Throws TemplateError when the file does not fit the classes it names.
    static std::shared_ptr<ViewTemplate> FromAssetFile(const AssetFile& file);
};

}  // namespace Vexo::Engine
