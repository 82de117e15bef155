#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/assets/AssetCatalog.h"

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
// is released. Built-in resources stay cached until UnloadUnusedAssets finds nothing else holds
// them. Index entries and names that would leave the folder ("..", absolute paths) are refused.
class FileAssetCatalog final : public IAssetCatalog {
public:
    static constexpr std::string_view IndexFileName = "catalog.json";
    static constexpr std::string_view BuiltInFolderName = "builtin";

    // Reads the index; a missing or unreadable index is logged and gives an empty catalogue.
    explicit FileAssetCatalog(std::filesystem::path root);

    const std::filesystem::path& Root() const { return root_; }

    std::vector<AssetLocation> Locate(std::string_view key) const override;
    int UnloadUnusedAssets() override;

    // How many assets loaded by key are held by live handles (for tests and diagnostics).
    std::size_t HeldAssetCount() const { return held_->size(); }

protected:
    std::shared_ptr<detail::AssetOperation> LoadCore(std::string_view key, const AssetType& type) override;
    std::vector<AssetLocation> LocateLabel(std::string_view label, const AssetType& type) const override;
    std::shared_ptr<void> LoadBuiltInCore(std::string_view name, const AssetType& type) override;

private:
    struct Held {
        std::shared_ptr<void> asset;
        int handles = 0;
    };
    using CacheKey = std::pair<std::string, std::type_index>;
    using HeldAssets = std::map<CacheKey, Held>;

    const AssetLocation* Find(std::string_view key, std::string_view typeName) const;

    std::filesystem::path root_;
    std::vector<AssetLocation> index_;
    std::shared_ptr<HeldAssets> held_ = std::make_shared<HeldAssets>();
    std::map<CacheKey, std::shared_ptr<void>> builtIns_;
};

}  // namespace Vexo::Engine
