#pragma once

#include <concepts>
#include <cstddef>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Progress.h"
#include "engine/async/Task.h"
#include "engine/core/TypeName.h"
#include "engine/data/Json.h"

namespace Vexo::Engine {

// Raised (and carried by failed handles) when a key has no location for the asked type, when
// an asset's file cannot be read, or when its content cannot be decoded.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One entry of the catalogue's index: a key, the asset's type name and its file, relative to
// the catalogue folder.
struct AssetLocation {
    std::string key;
    std::string type;
    std::string file;
    std::vector<std::string> labels;

    static constexpr auto Fields() {
        return std::make_tuple(Field("key", &AssetLocation::key), Field("type", &AssetLocation::type),
                               Field("file", &AssetLocation::file), Field("labels", &AssetLocation::labels));
    }
};

// What a decoder gets: the key it is loading and the file on disk.
struct AssetFile {
    std::string_view key;
    std::filesystem::path path;

    // The whole file; throws AssetError when it cannot be read.
    std::string ReadText() const;
};

// A text asset: the file's name (its key, or the built-in name) and its whole content.
struct TextAsset {
    static constexpr std::string_view AssetTypeName = "TextAsset";
    std::string name;
    std::string text;

    static std::shared_ptr<TextAsset> FromAssetFile(const AssetFile& file);
};

// How a C++ type becomes an asset. A type decodes itself with a static
// `std::shared_ptr<T> FromAssetFile(const AssetFile&)` (images, sounds, view templates), or is a
// configuration record (it declares `Fields()`) read from a field-style JSON file. Its name in
// the index is its `AssetTypeName` constant when it has one, else its simple class name.
template <class T>
concept DecodesItself = requires(const AssetFile& file) {
    { T::FromAssetFile(file) } -> std::convertible_to<std::shared_ptr<T>>;
};

template <class T>
concept AssetKind = DecodesItself<T> || Json::detail::Record<T>;

// An asset type whose decoding splits in two: `PrepareOffThread` does the costly part (reading
// and rasterising the file) touching nothing shared between threads, so a catalogue may run it
// on a worker thread ahead of the load; it answers none when it cannot (the load then decodes
// the usual way). `FromPrepared` finishes on the loading thread, giving what FromAssetFile would.
template <class T>
concept PreparesOffThread = DecodesItself<T> &&
    requires(const AssetFile& file, std::shared_ptr<void> prepared) {
    { T::PrepareOffThread(file) } -> std::same_as<std::shared_ptr<void>>;
    { T::FromPrepared(file, std::move(prepared)) } -> std::convertible_to<std::shared_ptr<T>>;
};

template <class T>
constexpr std::string_view AssetTypeName() {
    if constexpr (requires { T::AssetTypeName; }) {
        return std::string_view(T::AssetTypeName);
    } else {
        return SimpleTypeName<T>();
    }
}

// An asset that tells how much memory its content takes (`std::size_t MemoryBytes() const`): one
// costly to decode, such as a picture, which a catalogue may keep for a while after its last
// release.
template <class T>
concept ReportsMemory = requires(const T& asset) {
    { asset.MemoryBytes() } -> std::convertible_to<std::size_t>;
};

// The type-erased form of an asset type that the catalogue works with.
struct AssetType {
    TypeId id;
    std::string_view name;
    std::shared_ptr<void> (*decode)(const AssetFile& file);
    // None for a type that does not report its memory.
    std::size_t (*memoryBytes)(const void* asset) = nullptr;
    // Both none for a type that does not prepare off the loading thread.
    std::shared_ptr<void> (*prepare)(const AssetFile& file) = nullptr;
    std::shared_ptr<void> (*finish)(const AssetFile& file, std::shared_ptr<void> prepared) = nullptr;

    template <AssetKind T>
    static const AssetType& Of() {
        static const AssetType type = [] {
            AssetType made{TypeId::Of<T>(), AssetTypeName<T>(), &DecodeAs<T>, MemoryOf<T>()};
            if constexpr (PreparesOffThread<T>) {
                made.prepare = [](const AssetFile& file) { return T::PrepareOffThread(file); };
                made.finish = [](const AssetFile& file,
                                 std::shared_ptr<void> prepared) -> std::shared_ptr<void> {
                    return T::FromPrepared(file, std::move(prepared));
                };
            }
            return made;
        }();
        return type;
    }

private:
    template <class T>
    static constexpr std::size_t (*MemoryOf())(const void*) {
        if constexpr (ReportsMemory<T>) {
            return
                [](const void* asset) -> std::size_t { return static_cast<const T*>(asset)->MemoryBytes(); };
        } else {
            return nullptr;
        }
    }

    template <class T>
    static std::shared_ptr<void> DecodeAs(const AssetFile& file) {
        if constexpr (DecodesItself<T>) {
            return T::FromAssetFile(file);
        } else {
            auto config = std::make_shared<T>();
            Json::FromJson(Json::Parse(file.ReadText()), *config, JsonStyle::Field);
            return config;
        }
    }
};

enum class AssetStatus { None, Succeeded, Failed };

namespace detail {

// The state every copy of one load's handle shares.
struct AssetOperation {
    std::string key;
    TypeId type = TypeId::Of<void>();
    AssetStatus status = AssetStatus::None;
    std::shared_ptr<void> result;
    std::exception_ptr error;
    bool released = false;
    TaskCompletionSource<std::shared_ptr<void>> completion;
    // Set by the catalogue: drops the catalogue's hold on the asset (runs at most once).
    std::function<void()> onRelease;

    void Succeed(std::shared_ptr<void> asset);
    void Fail(std::exception_ptr failure);
    void Release();
};

}  // namespace detail

// A load of one asset by key. Copies share the load. The handle reports whether it is done and
// how it ended, gives the asset, and is awaitable; Release gives the asset back to the catalogue
// (the handle becomes invalid; releasing again does nothing). The asset object itself stays
// alive as long as someone holds the pointer Result gave.
template <class T>
class AssetHandle {
public:
    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<detail::AssetOperation> operation)
        : operation_(std::move(operation)) {}

    bool IsValid() const { return operation_ && !operation_->released; }
    bool IsDone() const { return operation_ && operation_->status != AssetStatus::None; }
    AssetStatus Status() const { return operation_ ? operation_->status : AssetStatus::None; }
    std::exception_ptr OperationException() const { return operation_ ? operation_->error : nullptr; }
    const std::string& Key() const {
        static const std::string none;
        return operation_ ? operation_->key : none;
    }

    // The asset once the load succeeded and until the handle is released; else none.
    std::shared_ptr<T> Result() const {
        if (!IsValid() || operation_->status != AssetStatus::Succeeded) return nullptr;
        return std::static_pointer_cast<T>(operation_->result);
    }

    // Completes with the asset, or fails with the load's error.
    Engine::Task<std::shared_ptr<T>> Task() const { return Await(operation_); }

    void Release() {
        if (operation_) operation_->Release();
    }

private:
    static Engine::Task<std::shared_ptr<T>> Await(std::shared_ptr<detail::AssetOperation> operation) {
        if (!operation) throw AssetError("[AssetCatalog] Awaiting an empty handle");
        std::shared_ptr<void> asset = co_await operation->completion.Task();
        co_return std::static_pointer_cast<T>(asset);
    }

    std::shared_ptr<detail::AssetOperation> operation_;
};

// The asset catalogue: assets loaded by key through handles, and the built-in resources loaded
// by name as the fallback. The templates are the interface callers use; the catalogue and test
// doubles implement the type-erased cores.
class IAssetCatalog {
public:
    virtual ~IAssetCatalog() = default;

    // The index entries under `key` (any type); empty when the catalogue has none.
    virtual std::vector<AssetLocation> Locate(std::string_view key) const = 0;
    bool HasKey(std::string_view key) const { return !Locate(key).empty(); }

    // Begins loading `key` as a T. A key without a location of T's type gives a handle that is
    // done and failed (never a throw).
    template <AssetKind T>
    AssetHandle<T> LoadAssetAsync(std::string_view key) {
        return AssetHandle<T>(LoadCore(key, AssetType::Of<T>()));
    }
    // The same for a type known only at run time (type-erased callers cast the result).
    AssetHandle<void> LoadAssetAsync(std::string_view key, const AssetType& type) {
        return AssetHandle<void>(LoadCore(key, type));
    }

    // Every asset of T's type that carries `label`, in index order, reporting the share done
    // (0 to 1) to `progress` and stopping with OperationCanceled when `token` is cancelled
    // (what was loaded by then is released). Used by authoring actions.
    template <AssetKind T>
    Task<std::vector<AssetHandle<T>>> LoadAllWithLabelAsync(std::string label, Progress progress = {},
                                                            CancellationToken token = {}) {
        return LoadAllWithLabel<T>(this, std::move(label), std::move(progress), std::move(token));
    }

    // A built-in resource by name ("PreStartupBackground", "Folder/Name"); none when there is
    // no such resource or it is not a T (the reason is logged).
    template <AssetKind T>
    std::shared_ptr<T> LoadBuiltIn(std::string_view name) {
        return std::static_pointer_cast<T>(LoadBuiltInCore(name, AssetType::Of<T>()));
    }
    template <AssetKind T>
    Task<std::shared_ptr<T>> LoadBuiltInAsync(std::string_view name) {
        return Task<std::shared_ptr<T>>::FromResult(LoadBuiltIn<T>(name));
    }

    // Drops the catalogue's cached assets that nothing else holds; answers how many went.
    virtual int UnloadUnusedAssets() = 0;

    // A hint that `keys` will soon be loaded as T's, in that order: a catalogue may start
    // preparing them on worker threads so that the loads find them ready. Keys that are not
    // T's, are unknown, or are loaded already are passed over; the loads behave as without
    // the hint, whatever it did.
    template <AssetKind T>
    void Prefetch(const std::vector<std::string>& keys) {
        PrefetchCore(keys, AssetType::Of<T>());
    }

protected:
    virtual std::shared_ptr<detail::AssetOperation> LoadCore(std::string_view key, const AssetType& type) = 0;
    virtual std::vector<AssetLocation> LocateLabel(std::string_view label, const AssetType& type) const = 0;
    virtual std::shared_ptr<void> LoadBuiltInCore(std::string_view name, const AssetType& type) = 0;
    // Nothing by default: loads decode when they are asked.
    virtual void PrefetchCore(const std::vector<std::string>& keys, const AssetType& type) {
        (void)keys;
        (void)type;
    }

private:
    template <class T>
    static Task<std::vector<AssetHandle<T>>> LoadAllWithLabel(IAssetCatalog* self, std::string label,
                                                              Progress progress, CancellationToken token) {
        std::vector<AssetHandle<T>> handles;
        try {
            const auto locations = self->LocateLabel(label, AssetType::Of<T>());
            progress.Report(0.0f);
            for (std::size_t i = 0; i < locations.size(); ++i) {
                token.ThrowIfCancellationRequested();
                handles.push_back(self->LoadAssetAsync<T>(locations[i].key));
                co_await handles.back().Task();
                progress.Report(static_cast<float>(i + 1) / static_cast<float>(locations.size()));
            }
            if (locations.empty()) progress.Report(1.0f);
        } catch (...) {
            for (auto& handle : handles) handle.Release();
            throw;
        }
        co_return handles;
    }
};

// The process's catalogue: by default the folder of the shipped assets (Paths::AssetsPath()),
// opened on first use. Tests put their own (or a double) in place.
class Assets {
public:
    static IAssetCatalog& Catalog();
    // A null catalogue restores the default one.
    static void SetCatalog(std::shared_ptr<IAssetCatalog> catalog);
};

}  // namespace Vexo::Engine
