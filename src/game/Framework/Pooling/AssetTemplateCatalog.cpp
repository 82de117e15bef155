/*
 * Adapts the engine's asset catalogue to ITemplateCatalog, handing out the root object of a view
 * template instead of the asset itself. An asynchronous load first checks how the key is listed,
 * then answers with a handle over the engine's load or with one that completes at once with null.
 * Built-in resources skip that check and are fetched synchronously.
 */
#include "game/Framework/Pooling/AssetTemplateCatalog.h"

#include "engine/assets/AssetCatalog.h"
#include "engine/templates/ViewTemplate.h"

namespace Vexo {

namespace {

class CatalogHandle final : public ITemplateCatalog::Handle {
public:
    explicit CatalogHandle(Engine::AssetHandle<Engine::ViewTemplate> handle) : handle_(std::move(handle)) {}

    Task<TemplateObject> Completion() override { return RootOf(handle_.Task()); }
    bool IsValid() const override { return handle_.IsValid(); }
    void Release() override { handle_.Release(); }
    std::string Describe() const override { return handle_.Key() + (handle_.IsValid() ? "" : " (released)"); }

private:
    // Static, with the task taken by value, so the coroutine does not refer to the CatalogHandle
    // and can still finish after that object is gone.
    static Task<TemplateObject> RootOf(Task<std::shared_ptr<Engine::ViewTemplate>> load) {
        auto asset = co_await load;
        // A load that ends without an asset becomes a null template, not an exception, which
        // callers treat like an absent key.
        co_return asset ? asset->root : nullptr;
    }

    Engine::AssetHandle<Engine::ViewTemplate> handle_;
};

// A key the catalogue does not list: nothing to load, nothing to hold.
class AbsentHandle final : public ITemplateCatalog::Handle {
public:
    explicit AbsentHandle(std::string key) : key_(std::move(key)) {}
    Task<TemplateObject> Completion() override { return Task<TemplateObject>::FromResult(nullptr); }
    // Counts as valid until released, so callers can check and release it just as they do a handle
    // with a real load.
    bool IsValid() const override { return !released_; }
    void Release() override { released_ = true; }
    std::string Describe() const override { return key_ + " (not in the catalogue)"; }

private:
    std::string key_;
    bool released_ = false;
};

}  // namespace

std::shared_ptr<ITemplateCatalog> AssetTemplateCatalog::Shared() {
    static const auto shared = std::make_shared<AssetTemplateCatalog>();
    return shared;
}

AssetTemplateCatalog::AssetTemplateCatalog(std::shared_ptr<Engine::IAssetCatalog> catalog)
    : catalog_(std::move(catalog)) {}

Engine::IAssetCatalog& AssetTemplateCatalog::Catalog() const {
    return catalog_ ? *catalog_ : Engine::Assets::Catalog();
}

std::shared_ptr<ITemplateCatalog::Handle> AssetTemplateCatalog::LoadTemplateAsync(const std::string& key) {
    auto& catalog = Catalog();
    bool listed = false;
    // A key may have several locations and one of the view-template type is enough. A key listed
    // only under other types counts as absent.
    for (const auto& location : catalog.Locate(key))
        listed = listed || location.type == Engine::ViewTemplate::AssetTypeName;
    if (!listed) return std::make_shared<AbsentHandle>(key);
    return std::make_shared<CatalogHandle>(catalog.LoadAssetAsync<Engine::ViewTemplate>(key));
}

TemplateObject AssetTemplateCatalog::LoadBuiltInTemplate(const std::string& key) {
    auto asset = Catalog().LoadBuiltIn<Engine::ViewTemplate>(key);
    return asset ? asset->root : nullptr;
}

}  // namespace Vexo
