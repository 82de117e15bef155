#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/async/Scheduler.h"

namespace Vexo::Engine {

// The catalogue over a folder:
//
//   <root>/catalog.json   the index: {"assets": [{"key": "GameplayConfig",
//                          "type": "GameplayConfig", "file": "configs/GameplayConfig.json",
//                          "labels": []}, ...]}; "file" is relative to <root>, "labels" may be
//                          left out. One key may have several entries of different types.
//   <root>/builtin/       the built-in resources, found by name without extension
//                          ("builtin/PreStartupBackground.json" is "PreStartupBackground").
//
// Loads from disk complete before LoadAssetAsync returns. A key loaded again while a handle to
// it is held answers the same object; the catalogue lets go of an asset when its last handle
// is released. An asset that reports its memory (a picture) is kept a while after that instead,
// up to a budget of bytes, the least recently released going first: a screen opened again, or a
// template naming one picture several times, then gets the same object without decoding (for
// SVG, rasterising) its file anew. A kept asset whose file has changed since is decoded again.
// Built-in resources stay cached until UnloadUnusedAssets finds nothing else holds them; kept
// assets are bounded by their budget and stay through it. Index entries and names that would
// leave the folder ("..", absolute paths) are refused.
//
// Prefetch starts preparing the named assets of a type that prepares off its loading thread
// (SVG sprites) on worker threads of the catalogue, in the order given; a load that finds its
// asset being prepared waits for it and finishes it, so that the sprites of a view rasterise
// side by side while its template is read. The load gives what it would have without the
// hint: a prepared asset whose file has changed since, or that could not be prepared, is
// decoded the usual way. What was prepared and never loaded goes at UnloadUnusedAssets.
class FileAssetCatalog final : public IAssetCatalog {
public:
    static constexpr std::string_view IndexFileName = "catalog.json";
    static constexpr std::string_view BuiltInFolderName = "builtin";
    static constexpr std::size_t DefaultKeptBytes = std::size_t{48} << 20;

    // Reads the index; a missing or unreadable index is logged and gives an empty catalogue.
    explicit FileAssetCatalog(std::filesystem::path root, std::size_t keptBytes = DefaultKeptBytes);

    ~FileAssetCatalog() override;
    FileAssetCatalog(const FileAssetCatalog&) = delete;
    FileAssetCatalog& operator=(const FileAssetCatalog&) = delete;

    const std::filesystem::path& Root() const { return root_; }

    std::vector<AssetLocation> Locate(std::string_view key) const override;
    int UnloadUnusedAssets() override;

    // How many assets loaded by key are held by live handles (for tests and diagnostics).
    std::size_t HeldAssetCount() const { return state_->held.size(); }
    // The memory of the released assets kept for a later load.
    std::size_t KeptBytes() const { return state_->keptBytes; }
    // How many prefetched assets wait for their load (done or still being prepared).
    std::size_t PreparedCount() const { return prepared_.size(); }

protected:
    std::shared_ptr<detail::AssetOperation> LoadCore(std::string_view key, const AssetType& type) override;
    std::vector<AssetLocation> LocateLabel(std::string_view label, const AssetType& type) const override;
    std::shared_ptr<void> LoadBuiltInCore(std::string_view name, const AssetType& type) override;
    void PrefetchCore(const std::vector<std::string>& keys, const AssetType& type) override;

private:
    // What a file was when its asset was decoded.
    struct FileStamp {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type written{};
        bool operator==(const FileStamp&) const = default;
    };
    struct Held {
        std::shared_ptr<void> asset;
        int handles = 0;
        std::size_t bytes = 0;  // 0: not kept after its last release
        std::optional<FileStamp> stamp;
    };
    struct Kept {
        std::shared_ptr<void> asset;
        std::size_t bytes = 0;
        FileStamp stamp;
        std::uint64_t released = 0;  // release order, oldest first out
    };
    using CacheKey = std::pair<std::string, std::type_index>;
    // Shared with the handles' release hooks, which may outlive the catalogue.
    struct State {
        std::map<CacheKey, Held> held;
        std::map<CacheKey, Kept> kept;
        std::size_t keptBytes = 0;
        std::size_t budget = 0;
        std::uint64_t releases = 0;

        void Release(const CacheKey& key);
    };

    // One asset being prepared on a worker thread; the worker and the load share it.
    struct Preparation {
        FileStamp stamp;
        std::mutex mutex;
        std::condition_variable finished;
        bool done = false;
        std::shared_ptr<void> prepared;  // none: the load decodes the usual way
        std::string failure;             // what an exception of the worker said
    };

    const AssetLocation* Find(std::string_view key, std::string_view typeName) const;
    static std::optional<FileStamp> StampOf(const std::filesystem::path& file);
    // The prepared asset under `cacheKey` once its worker is done, finished on this thread; none
    // when nothing was prepared for that file as it is now.
    std::shared_ptr<void> TakePrepared(const CacheKey& cacheKey, const AssetFile& file,
                                       const FileStamp& stamp, const AssetType& type);

    std::filesystem::path root_;
    std::vector<AssetLocation> index_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
    std::map<CacheKey, std::shared_ptr<void>> builtIns_;
    std::map<CacheKey, std::shared_ptr<Preparation>> prepared_;
    // Started by the first prefetch; joined (after its queue) before the rest goes.
    std::unique_ptr<WorkerPool> workers_;
};

}  // namespace Vexo::Engine
