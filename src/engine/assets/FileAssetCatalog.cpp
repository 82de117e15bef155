/*
 * Loads assets from a folder on disk and hands them out through counted handles. An index read at
 * construction maps keys to files; a load looks first among assets already held, then among
 * recently released ones kept within a byte budget, then among results prepared on worker threads,
 * and decodes the file last. When the final handle of an asset is released, the asset moves from
 * the held map to the kept one or is dropped. File stamps decide whether a kept or prepared result
 * may still be used. The maps are used without a lock, so calls must come from one thread at a
 * time; workers touch only their own mutex-guarded preparation.
 */
#include "engine/assets/FileAssetCatalog.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>
#include <thread>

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
    // Binary mode keeps the bytes as they are on disk, with no line-ending translation.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw AssetError(fmt::format("[AssetCatalog] Cannot read '{}' for key '{}'", path.string(), key));
    std::ostringstream text;
    // Inserting an empty file sets the fail bit on `text`, not on `in`, so only `in.bad()` is
    // tested and an empty file gives an empty string.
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

// Status and result are set before the completion, so a waiter it resumes already finds the handle
// done.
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

// The flag is set before the callback runs, so a release made from within it returns at once and
// the catalogue's count drops once per operation, however many handle copies share it.
void AssetOperation::Release() {
    if (released) return;
    released = true;
    result.reset();
    if (auto release = std::move(onRelease)) release();
}

}  // namespace detail

// FileAssetCatalog ------------------------------------------------------------------------------

FileAssetCatalog::FileAssetCatalog(std::filesystem::path root, std::size_t keptBytes)
    : root_(std::move(root)) {
    state_->budget = keptBytes;
    const std::filesystem::path indexFile = root_ / IndexFileName;
    std::error_code error;
    // The error-code overload does not throw; a failed check counts as a missing index.
    if (!std::filesystem::exists(indexFile, error)) {
        LogError(fmt::format("No index at '{}'; the catalogue is empty", indexFile.string()));
        return;
    }
    try {
        const AssetFile file{IndexFileName, indexFile};
        const auto index = Json::Deserialize<CatalogIndex>(file.ReadText(), false);
        for (const auto& entry : index.assets) {
            // A bad entry is skipped alone; the others still load.
            if (entry.key.empty() || !StaysInside(entry.file)) {
                LogError(fmt::format("Refused index entry key='{}' file='{}'", entry.key, entry.file));
                continue;
            }
            index_.push_back(entry);
        }
    } catch (const std::exception& e) {
        LogError(
            fmt::format("Unreadable index '{}': {}; the catalogue is empty", indexFile.string(), e.what()));
        // Drops entries added before the exception, so the index is never half filled.
        index_.clear();
    }
}

FileAssetCatalog::~FileAssetCatalog() = default;

std::vector<AssetLocation> FileAssetCatalog::Locate(std::string_view key) const {
    std::vector<AssetLocation> found;
    for (const auto& entry : index_) {
        if (entry.key == key) found.push_back(entry);
    }
    return found;
}

// The first match in index order wins, and an entry without a type matches every type: an untyped
// "logo" listed before a typed one hides it. The pointer refers into `index_` and holds only while
// that vector is unchanged.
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

// Size and write time together identify a file's content; none when either cannot be read, as for
// a missing file.
std::optional<FileAssetCatalog::FileStamp> FileAssetCatalog::StampOf(const std::filesystem::path& file) {
    std::error_code error;
    FileStamp stamp;
    stamp.size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    stamp.written = std::filesystem::last_write_time(file, error);
    if (error) return std::nullopt;
    return stamp;
}

// Ends one handle's hold. Only the last one goes further, and then the asset is kept only if it
// reports a size, fits the budget by itself and has a stamp to check it against later.
void FileAssetCatalog::State::Release(const CacheKey& key) {
    const auto it = held.find(key);
    if (it == held.end() || --it->second.handles > 0) return;
    Held last = std::move(it->second);
    held.erase(it);
    if (last.bytes == 0 || last.bytes > budget || !last.stamp) return;
    // A key is never in both maps, since a load takes it out of `kept` before holding it, so these
    // bytes are not counted twice.
    keptBytes += last.bytes;
    kept.insert_or_assign(key, Kept{std::move(last.asset), last.bytes, *last.stamp, ++releases});
    // Evicts the longest-released first. With a budget of 100, kept assets of 60 and 30 and a new
    // one of 50, the total of 140 loses the 60 and stops at 80. The newcomer is the latest and
    // fits alone, so it always survives.
    while (keptBytes > budget) {
        const auto oldest = std::min_element(kept.begin(), kept.end(), [](const auto& a, const auto& b) {
            return a.second.released < b.second.released;
        });
        keptBytes -= oldest->second.bytes;
        kept.erase(oldest);
    }
}

std::shared_ptr<detail::AssetOperation> FileAssetCatalog::LoadCore(std::string_view key,
                                                                   const AssetType& type) {
    auto operation = std::make_shared<detail::AssetOperation>();
    operation->key = std::string(key);
    operation->type = type.id;
    // The type is part of the key: one key loaded as two types gives two separately counted
    // assets.
    CacheKey cacheKey{std::string(key), type.id.Index};

    auto& state = *state_;
    auto held = state.held.find(cacheKey);
    if (held == state.held.end()) {
        try {
            const AssetLocation* location = Find(key, type.name);
            if (!location) {
                throw AssetError(
                    fmt::format("[AssetCatalog] No location for key '{}' of type {}", key, type.name));
            }
            const std::filesystem::path file = root_ / location->file;
            Held loaded;
            // Taken before the file is read, so a change made during decoding leaves an older
            // stamp and the kept copy is not reused later.
            if (type.memoryBytes != nullptr) loaded.stamp = StampOf(file);
            if (const auto kept = state.kept.find(cacheKey); kept != state.kept.end()) {
                if (loaded.stamp && kept->second.stamp == *loaded.stamp) loaded.asset = kept->second.asset;
                // The entry leaves `kept` whether it matched or is stale; a match is now counted
                // by handles instead of the budget.
                state.keptBytes -= kept->second.bytes;
                state.kept.erase(kept);
            }
            if (!loaded.asset && loaded.stamp)
                loaded.asset = TakePrepared(cacheKey, AssetFile{key, file}, *loaded.stamp, type);
            if (!loaded.asset) {
                loaded.asset = type.decode(AssetFile{key, file});
                if (!loaded.asset)
                    throw AssetError(fmt::format("[AssetCatalog] '{}' did not decode as {}", key, type.name));
            }
            if (type.memoryBytes != nullptr) loaded.bytes = type.memoryBytes(loaded.asset.get());
            held = state.held.emplace(cacheKey, std::move(loaded)).first;
        } catch (const AssetError& e) {
            Log::Write(LogLevel::Error, e.what());
            // Failures are not stored, so a later load of the key tries again. The failed
            // operation has no release callback, as it never took a hold.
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
    // Counted only past the failure returns, one for each operation; the callback below gives it
    // back.
    ++held->second.handles;
    // A handle may outlive its catalogue; then there is nothing left to drop.
    std::weak_ptr<State> weak = state_;
    // Must be in place before Succeed, so that a waiter resumed by it can release straight away.
    operation->onRelease = [weak, cacheKey] {
        if (const auto live = weak.lock()) live->Release(cacheKey);
    };
    operation->Succeed(held->second.asset);
    return operation;
}

std::shared_ptr<void> FileAssetCatalog::LoadBuiltInCore(std::string_view name, const AssetType& type) {
    CacheKey cacheKey{std::string(name), type.id.Index};
    // Only names that passed the check below are ever stored, so looking here first is enough.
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
        // Names carry no extension: "Folder/Logo" matches "Logo.png" in "Folder". With "Logo.jpg"
        // beside it, the sort puts the jpg first and only that one is tried.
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

void FileAssetCatalog::PrefetchCore(const std::vector<std::string>& keys, const AssetType& type) {
    // The size function matters too: LoadCore stamps only types that report memory, and takes a
    // prepared result only with a stamp.
    if (type.prepare == nullptr || type.finish == nullptr || type.memoryBytes == nullptr) return;
    for (const auto& key : keys) {
        CacheKey cacheKey{key, type.id.Index};
        if (state_->held.contains(cacheKey) || prepared_.contains(cacheKey)) continue;
        const AssetLocation* location = Find(key, type.name);
        if (location == nullptr) continue;
        std::filesystem::path file = root_ / location->file;
        const auto stamp = StampOf(file);
        if (!stamp) continue;
        if (const auto kept = state_->kept.find(cacheKey);
            kept != state_->kept.end() && kept->second.stamp == *stamp)
            continue;
        auto preparation = std::make_shared<Preparation>();
        preparation->stamp = *stamp;
        prepared_.emplace(std::move(cacheKey), preparation);
        if (!workers_) {
            // The loading thread waits meanwhile, so a few workers are enough to keep a view's
            // sprites side by side without crowding a small device.
            const unsigned cores = std::thread::hardware_concurrency();
            // Leaves one core to the loading thread, within 1 to 4 workers: 8 cores give 4, 3 give
            // 2, and an unknown count of 0 gives 1.
            workers_ = std::make_unique<WorkerPool>(std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 4u));
        }
        // The task owns copies of the key and path, because AssetFile only views its key, and
        // shares the preparation, which therefore outlives its removal from `prepared_`.
        workers_->Run([preparation, key, file = std::move(file), prepare = type.prepare] {
            std::shared_ptr<void> prepared;
            std::string failure;
            try {
                prepared = prepare(AssetFile{key, file});
            } catch (const std::exception& e) {
                failure = e.what();
            } catch (...) {
                failure = "an unknown exception";
            }
            {
                std::lock_guard lock(preparation->mutex);
                preparation->prepared = std::move(prepared);
                preparation->failure = std::move(failure);
                preparation->done = true;
            }
            preparation->finished.notify_all();
        });
    }
}

// Takes a preparation at most once, waiting for a worker that has not finished. None sends
// LoadCore on to the ordinary decode; an exception from `finish` fails the load there.
std::shared_ptr<void> FileAssetCatalog::TakePrepared(const CacheKey& cacheKey, const AssetFile& file,
                                                     const FileStamp& stamp, const AssetType& type) {
    const auto found = prepared_.find(cacheKey);
    if (found == prepared_.end()) return nullptr;
    const std::shared_ptr<Preparation> preparation = std::move(found->second);
    prepared_.erase(found);
    std::shared_ptr<void> prepared;
    {
        std::unique_lock lock(preparation->mutex);
        preparation->finished.wait(lock, [&] { return preparation->done; });
        prepared = std::move(preparation->prepared);
        if (!preparation->failure.empty()) {
            LogError(fmt::format("Preparing '{}' on a worker thread failed: {}; decoding it here", file.key,
                                 preparation->failure));
        }
    }
    // A stamp that differs means the file changed after the hint, so the prepared content is
    // discarded.
    if (!prepared || preparation->stamp != stamp || type.finish == nullptr) return nullptr;
    return type.finish(file, std::move(prepared));
}

// A use count of 1 means the map holds the only reference to a built-in. Discarded preparations
// are not in the answer, and workers still running finish into objects that are then freed.
int FileAssetCatalog::UnloadUnusedAssets() {
    prepared_.clear();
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
// A function-local static is created on first call, so it is ready even for code running during
// static initialisation.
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

// A null pointer leaves the slot empty, and the next Catalog() call builds the default. References
// obtained earlier stay usable only if something else still owns the replaced catalogue.
void Assets::SetCatalog(std::shared_ptr<IAssetCatalog> catalog) {
    SharedCatalog() = std::move(catalog);
}

}  // namespace Vexo::Engine
