/*
 * Loads templates by key from the asset catalogue and keeps them until they are unloaded. A key's
 * handle is stored first, its running load is shared through loading_, and its finished template
 * goes into templates_. LoadFirst does the actual work, including the turn to the fallback. Since
 * a key can be unloaded and requested again while a load is suspended, code that resumes compares
 * the stored handle or task with its own before changing the maps.
 */
#include "game/Framework/Pooling/CatalogTemplateCreateObjectHandler.h"

#include <stdexcept>

#include "game/Debug.h"
#include "game/Framework/Pooling/AssetTemplateCatalog.h"

namespace Vexo {

namespace {
constexpr std::string_view LogName = "CatalogTemplateCreateObjectHandler";
}

CatalogTemplateCreateObjectHandler::CatalogTemplateCreateObjectHandler(
    std::shared_ptr<ILoadTemplateHandler> fallback, std::shared_ptr<ITemplateCatalog> catalog)
    : fallback_(std::move(fallback)),
      catalog_(catalog ? std::move(catalog) : AssetTemplateCatalog::Shared()) {}

Task<TemplateObject> CatalogTemplateCreateObjectHandler::LoadTemplate(std::string key) {
    if (handles_.contains(key)) {
        if (const auto loaded = templates_.find(key); loaded != templates_.end()) co_return loaded->second;
        // A load of the key is running: wait for it and end as it ends.
        if (const auto running = loading_.find(key); running != loading_.end()) {
            co_return co_await running->second;
        }
    }

    // A hold without a template or a running load leads nowhere: let it go before loading anew.
    if (const auto stale = handles_.find(key); stale != handles_.end()) {
        if (stale->second->IsValid()) stale->second->Release();
        handles_.erase(stale);
    }
    auto handle = catalog_->LoadTemplateAsync(key);
    // Stored before LoadFirst starts, because LoadFirst keeps its template only if the map still
    // holds this very handle.
    handles_[key] = handle;
    const Task<TemplateObject> first = LoadFirst(key, handle);
    // A load that finished without suspending needs no entry in loading_; awaiting it just yields
    // its template or rethrows its failure.
    if (first.IsCompleted()) co_return co_await first;
    loading_[key] = first;
    try {
        TemplateObject loaded = co_await first;
        // The entry may belong to a newer load by now. If load A of a key is running, the key is
        // unloaded and then requested again, load B replaces the entry; when A ends it must leave
        // B's entry for B's waiters.
        if (const auto it = loading_.find(key); it != loading_.end() && it->second == first)
            loading_.erase(it);
        co_return loaded;
    } catch (...) {
        if (const auto it = loading_.find(key); it != loading_.end() && it->second == first)
            loading_.erase(it);
        throw;
    }
}

Task<TemplateObject> CatalogTemplateCreateObjectHandler::LoadFirst(
    std::string key, std::shared_ptr<ITemplateCatalog::Handle> handle) {
    TemplateObject loaded;
    try {
        loaded = co_await handle->Completion();
    } catch (const std::exception& error) {
        // A template that is there but cannot be read is a fault of the build: say so, even
        // though the fallback may still have one.
        Debug::LogError("[" + std::string(LogName) + "] LoadTemplate(" + key + ") => " + error.what());
    }
    // Reached with null both when the catalogue has no template and when its load failed, so
    // either case goes on to the fallback.
    if (!loaded) {
        if (!fallback_) {
            // Without this the key would stay held although it has no template.
            DropHandle(key, handle);
            throw std::runtime_error("[" + std::string(LogName) +
                                     "] Failed to instantiate a template for key=" + key +
                                     " and no fallback handler was set.");
        }
        try {
            // The key is passed as a copy, since it is still needed for the clean-up and for
            // storing the template.
            loaded = co_await fallback_->LoadTemplate(key);
        } catch (...) {
            DropHandle(key, handle);
            throw;
        }
    }
    // A key unloaded while it loaded is not kept: the caller still gets its template.
    if (const auto held = handles_.find(key); held != handles_.end() && held->second == handle)
        templates_[key] = loaded;
    co_return loaded;
}

// Does nothing when the key has been unloaded or is held by a newer handle, so a failing old load
// cannot release its successor's hold.
void CatalogTemplateCreateObjectHandler::DropHandle(const std::string& key,
                                                    const std::shared_ptr<ITemplateCatalog::Handle>& handle) {
    const auto held = handles_.find(key);
    if (held == handles_.end() || held->second != handle) return;
    handles_.erase(held);
    if (handle->IsValid()) handle->Release();
}

// Neither starts a load nor asks the fallback: a key that is unknown or still loading gives null.
TemplateObject CatalogTemplateCreateObjectHandler::LoadTemplateFast(const std::string& key) {
    if (!handles_.contains(key)) return nullptr;
    const auto loaded = templates_.find(key);
    return loaded == templates_.end() ? nullptr : loaded->second;
}

// May be called while the key is still loading. The handle is then gone when LoadFirst resumes, so
// the template reaches the waiting callers but is not stored.
void CatalogTemplateCreateObjectHandler::UnloadTemplate(const std::string& key) {
    if (key.empty()) return;
    const auto held = handles_.find(key);
    if (held == handles_.end()) {
        if (IsDebugging) {
            std::string keys;
            for (const auto& [name, handle] : handles_) keys += (keys.empty() ? "" : "; ") + name;
            Debug::LogError("[" + std::string(LogName) + "] UnloadTemplate(" + key +
                            ") => handle not found! handles: " + keys);
        }
        return;
    }
    if (!held->second->IsValid()) {
        if (IsDebugging) {
            Debug::LogError("[" + std::string(LogName) + "] UnloadTemplate(" + key +
                            ") => handle is invalid: " + held->second->Describe());
        }
        return;
    }
    held->second->Release();
    handles_.erase(held);
    templates_.erase(key);
}

}  // namespace Vexo
