/*
 * Declares the loader that tries built-in resources first and its fallback second.
 */
#pragma once

#include <memory>
#include <string>

#include "game/Framework/Pooling/ILoadTemplateHandler.h"
#include "game/Framework/Pooling/ITemplateCatalog.h"

namespace Vexo {

// Loads view templates from the built-in resources, by name. No cache of its own.
class BuiltInTemplateCreateObjectHandler final : public ILoadTemplateHandler {
public:
    // Both arguments may be null: without a fallback an unknown key is a failure, and without a
    // catalogue the shared AssetTemplateCatalog is used.
    explicit BuiltInTemplateCreateObjectHandler(std::shared_ptr<ILoadTemplateHandler> fallback = nullptr,
                                                std::shared_ptr<ITemplateCatalog> catalog = nullptr);

    std::shared_ptr<ILoadTemplateHandler> FallbackHandler() const override { return fallback_; }
    void SetFallbackHandler(std::shared_ptr<ILoadTemplateHandler> fallback) {
        fallback_ = std::move(fallback);
    }

    Task<TemplateObject> LoadTemplate(std::string key) override;
    // Performs the built-in lookup on the spot, and throws instead of answering null when the key
    // is not found and no fallback is set.
    TemplateObject LoadTemplateFast(const std::string& key) override;

private:
    std::shared_ptr<ILoadTemplateHandler> fallback_;
    std::shared_ptr<ITemplateCatalog> catalog_;
};

}  // namespace Vexo
