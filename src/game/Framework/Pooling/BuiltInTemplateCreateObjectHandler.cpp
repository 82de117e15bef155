/*
 * Looks a key up among the catalogue's built-in resources and passes it to the fallback when the
 * result is null. LoadTemplate delivers results and failures through a task, while
 * LoadTemplateFast returns or throws directly.
 */
#include "game/Framework/Pooling/BuiltInTemplateCreateObjectHandler.h"

#include <stdexcept>

#include "game/Framework/Pooling/AssetTemplateCatalog.h"

namespace Vexo {

namespace {

std::runtime_error NotFound(const std::string& key) {
    return std::runtime_error(
        "[BuiltInTemplateCreateObjectHandler] Failed to instantiate a template for key=" + key +
        " and no fallback handler was set.");
}

}  // namespace

BuiltInTemplateCreateObjectHandler::BuiltInTemplateCreateObjectHandler(
    std::shared_ptr<ILoadTemplateHandler> fallback, std::shared_ptr<ITemplateCatalog> catalog)
    : fallback_(std::move(fallback)),
      catalog_(catalog ? std::move(catalog) : AssetTemplateCatalog::Shared()) {}

Task<TemplateObject> BuiltInTemplateCreateObjectHandler::LoadTemplate(std::string key) {
    TemplateObject loaded;
    try {
        loaded = catalog_->LoadBuiltInTemplate(key);
    } catch (...) {
        // This method is not a coroutine, so an exception would otherwise leave the call itself
        // instead of arriving when the task is awaited. A lookup that throws ends here, without
        // asking the fallback.
        return Task<TemplateObject>::FromException(std::current_exception());
    }
    if (loaded) return Task<TemplateObject>::FromResult(std::move(loaded));
    // The key is moved only in the branch that returns, so NotFound below still reads it intact.
    if (fallback_) return fallback_->LoadTemplate(std::move(key));
    return Task<TemplateObject>::FromException(std::make_exception_ptr(NotFound(key)));
}

TemplateObject BuiltInTemplateCreateObjectHandler::LoadTemplateFast(const std::string& key) {
    if (auto loaded = catalog_->LoadBuiltInTemplate(key)) return loaded;
    if (fallback_) return fallback_->LoadTemplateFast(key);
    throw NotFound(key);
}

}  // namespace Vexo
