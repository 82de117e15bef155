#include "engine/assets/FileAssetCatalog.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/platform/Paths.h"

namespace Vexo::Engine {
namespace {

void LogError(std::string_view message) {
    Log::Write(LogLevel::Error, fmt::format("[AssetCatalog] {}", message));
}

struct CatalogIndex {
    std::vector<AssetLocation> assets;
    static constexpr auto Fields() { return std::make_tuple(Field("assets", &CatalogIndex::assets)); }
};

// A relative path that stays inside its folder: no root, no "..", not empty.
bool StaysInside(std::string_view relative) {
    if (relative.empty() || relative.find('\\') != std::string_view::npos) return false;
    const std::filesystem::path path(relative);
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) return false;
    for (const auto& part : path) {
        if (part == "..") return false;
    }
    return true;
}

}  // namespace

// AssetFile / TextAsset ------------------------------------------------------------------------

std::string AssetFile::ReadText() const {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw AssetError(fmt::format("[AssetCatalog] Cannot read '{}' for key '{}'", path.string(), key));
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad())
        throw AssetError(fmt::format("[AssetCatalog] Cannot read '{}' for key '{}'", path.string(), key));
    return text.str();
}

std::shared_ptr<TextAsset> TextAsset::FromAssetFile(const AssetFile& file) {
    auto asset = std::make_shared<TextAsset>();
    asset->name = std::string(file.key);
    asset->text = file.ReadText();
    return asset;
}

// AssetOperation --------------------------------------------------------------------------------

namespace detail {

void AssetOperation::Succeed(std::shared_ptr<void> asset) {
    status = AssetStatus::Succeeded;
    result = asset;
    completion.TrySetResult(std::move(asset));
}

void AssetOperation::Fail(std::exception_ptr failure) {
    status = AssetStatus::Failed;
    error = failure;
    completion.TrySetException(std::move(failure));
}

void AssetOperation::Release() {
    if (released) return;
    released = true;
    result.reset();
    if (auto release = std::move(onRelease)) release();
}

}  // namespace detail

// FileAssetCatalog ------------------------------------------------------------------------------

FileAssetCatalog::FileAssetCatalog(std::filesystem::path root) : root_(std::move(root)) {
    const std::filesystem::path indexFile = root_ / IndexFileName;
    std::error_code error;
    if (!std::filesystem::exists(indexFile, error)) {
        LogError(fmt::format("No index at '{}'; the catalogue is empty", indexFile.string()));
        return;
    }
    try {
        const AssetFile file{IndexFileName, indexFile};
        const auto index = Json::Deserialize<CatalogIndex>(file.ReadText(), false);
        for (const auto& entry : index.assets) {
            if (entry.key.empty() || !StaysInside(entry.file)) {
                LogError(fmt::format("Refused index entry key='{}' file='{}'", entry.key, entry.file));
                continue;
            }
            index_.push_back(entry);
        }
    } catch (const std::exception& e) {
        LogError(
            fmt::format("Unreadable index '{}': {}; the catalogue is empty", indexFile.string(), e.what()));
        index_.clear();
    }
}

std::vector<AssetLocation> FileAssetCatalog::Locate(std::string_view key) const {
    std::vector<AssetLocation> found;
    for (const auto& entry : index_) {
        if (entry.key == key) found.push_back(entry);
    }
    return found;
}

const AssetLocation* FileAssetCatalog::Find(std::string_view key, std::string_view typeName) const {
    for (const auto& entry : index_) {
        if (entry.key == key && (entry.type.empty() || entry.type == typeName)) return &entry;
    }
    return nullptr;
}

std::vector<AssetLocation> FileAssetCatalog::LocateLabel(std::string_view label,
                                                         const AssetType& type) const {
    std::vector<AssetLocation> found;
    for (const auto& entry : index_) {
        if ((entry.type.empty() || entry.type == type.name) &&
            std::find(entry.labels.begin(), entry.labels.end(), label) != entry.labels.end()) {
            found.push_back(entry);
        }
    }
    return found;
}

std::shared_ptr<detail::AssetOperation> FileAssetCatalog::LoadCore(std::string_view key,
                                                                   const AssetType& type) {
    auto operation = std::make_shared<detail::AssetOperation>();
    operation->key = std::string(key);
    operation->type = type.id;
    CacheKey cacheKey{std::string(key), type.id.Index};

    auto& heldAssets = *held_;
    auto held = heldAssets.find(cacheKey);
    if (held == heldAssets.end()) {
        try {
            const AssetLocation* location = Find(key, type.name);
            if (!location) {
                throw AssetError(
                    fmt::format("[AssetCatalog] No location for key '{}' of type {}", key, type.name));
            }
            std::shared_ptr<void> asset = type.decode(AssetFile{key, root_ / location->file});
            if (!asset)
                throw AssetError(fmt::format("[AssetCatalog] '{}' did not decode as {}", key, type.name));
            held = heldAssets.emplace(cacheKey, Held{std::move(asset), 0}).first;
        } catch (const AssetError& e) {
            Log::Write(LogLevel::Error, e.what());
            operation->Fail(std::current_exception());
            return operation;
        } catch (const std::exception& e) {
            const std::string message =
                fmt::format("Failed to load '{}' as {}: {}", key, type.name, e.what());
            LogError(message);
            operation->Fail(std::make_exception_ptr(AssetError("[AssetCatalog] " + message)));
            return operation;
        }
    }
    ++held->second.handles;
    // A handle may outlive its catalogue; then there is nothing left to drop.
    std::weak_ptr<HeldAssets> weak = held_;
    operation->onRelease = [weak, cacheKey] {
        const auto assets = weak.lock();
        if (!assets) return;
        const auto it = assets->find(cacheKey);
        if (it != assets->end() && --it->second.handles <= 0) assets->erase(it);
    };
    operation->Succeed(held->second.asset);
    return operation;
}

std::shared_ptr<void> FileAssetCatalog::LoadBuiltInCore(std::string_view name, const AssetType& type) {
    CacheKey cacheKey{std::string(name), type.id.Index};
    if (const auto cached = builtIns_.find(cacheKey); cached != builtIns_.end()) return cached->second;
    if (!StaysInside(name)) {
        LogError(fmt::format("Refused built-in resource name '{}'", name));
        return nullptr;
    }
    const std::filesystem::path wanted = root_ / BuiltInFolderName / std::filesystem::path(name);
    std::error_code error;
    std::vector<std::filesystem::path> candidates;
    for (std::filesystem::directory_iterator it(wanted.parent_path(), error), end; !error && it != end;
         it.increment(error)) {
        if (it->is_regular_file(error) && it->path().stem() == wanted.filename())
            candidates.push_back(it->path());
    }
    if (candidates.empty()) return nullptr;
    std::sort(candidates.begin(), candidates.end());  // one answer whatever the directory order
    try {
        std::shared_ptr<void> asset = type.decode(AssetFile{name, candidates.front()});
        if (asset) builtIns_.emplace(cacheKey, asset);
        return asset;
    } catch (const std::exception& e) {
        LogError(fmt::format("Built-in resource '{}' is not a {}: {}", name, type.name, e.what()));
        return nullptr;
    }
}

int FileAssetCatalog::UnloadUnusedAssets() {
    int unloaded = 0;
    for (auto it = builtIns_.begin(); it != builtIns_.end();) {
        if (it->second.use_count() == 1) {
            it = builtIns_.erase(it);
            ++unloaded;
        } else {
            ++it;
        }
    }
    return unloaded;
}

// Assets ----------------------------------------------------------------------------------------

namespace {
std::shared_ptr<IAssetCatalog>& SharedCatalog() {
    static std::shared_ptr<IAssetCatalog> catalog;
    return catalog;
}
}  // namespace

IAssetCatalog& Assets::Catalog() {
    auto& catalog = SharedCatalog();
    if (!catalog) catalog = std::make_shared<FileAssetCatalog>(Paths::AssetsPath());
    return *catalog;
}

void Assets::SetCatalog(std::shared_ptr<IAssetCatalog> catalog) {
    SharedCatalog() = std::move(catalog);
}

}  // namespace Vexo::Engine
