/*
 * Turns a catalogue asset into a ViewTemplate by giving its key and text to TemplateLoader::Load
 * for the root.
 */
#include "engine/templates/ViewTemplate.h"

#include "engine/templates/TemplateLoader.h"

namespace Vexo::Engine {

std::shared_ptr<ViewTemplate> ViewTemplate::FromAssetFile(const AssetFile& file) {
    auto asset = std::make_shared<ViewTemplate>();
    asset->root = TemplateLoader::Load(std::string(file.key), file.ReadText());
    return asset;
}

}  // namespace Vexo::Engine
