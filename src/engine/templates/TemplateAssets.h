#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/AssetCatalog.h"
#include "engine/scene/Sprite.h"
#include "engine/templates/TemplateFields.h"

namespace Vexo::Engine {

// A picture as the asset catalogue holds it: an image file (PNG, SVG) decoded by SDL_image,
// drawn whole. Index entries give it the type "Sprite".
struct SpriteAsset {
    static constexpr std::string_view AssetTypeName = "Sprite";
    std::shared_ptr<Sprite> sprite;
    static std::shared_ptr<SpriteAsset> FromAssetFile(const AssetFile& file);
    // An SVG file rasterised on any thread; none for other files (see Texture2D::RasteriseSvg).
    static std::shared_ptr<void> PrepareOffThread(const AssetFile& file);
    // The sprite FromAssetFile gives, from what PrepareOffThread made.
    static std::shared_ptr<SpriteAsset> FromPrepared(const AssetFile& file, std::shared_ptr<void> prepared);
    // The decoded pixels.
    std::size_t MemoryBytes() const;
};

namespace detail {

// The asset under the key of {"asset": "key"}, loaded from the process's catalogue when the
// template is read; the template keeps the asset, not the load.
template <class T>
std::shared_ptr<T> ReadAsset(const TemplateJson& json, const TemplateReadContext& context,
                             std::string_view field) {
    if (!json.is_object() || json.size() != 1 || !json.contains("asset") || !json["asset"].is_string())
        context.Fail(field, "must be an asset {\"asset\": \"key\"} or null, not " + json.dump());
    const auto key = json["asset"].get<std::string>();
    auto handle = Assets::Catalog().LoadAssetAsync<T>(key);
    auto asset = handle.Result();
    std::string reason = "it did not load";
    if (!asset && handle.OperationException()) {
        try {
            std::rethrow_exception(handle.OperationException());
        } catch (const std::exception& error) {
            reason = error.what();
        }
    }
    handle.Release();
    if (!asset)
        context.Fail(field,
                     "refers to the asset \"" + key + "\", which the catalogue cannot give: " + reason);
    return asset;
}

}  // namespace detail

// A field holding a catalogue asset (a configuration record, a text): {"asset": "key"}.
template <AssetKind T>
struct TemplateValue<std::shared_ptr<T>> {
    static std::shared_ptr<T> Read(const TemplateJson& json, const TemplateReadContext& context,
                                   std::string_view field) {
        if (json.is_null()) return nullptr;
        return detail::ReadAsset<T>(json, context, field);
    }
};

// A sprite field: {"asset": "key"} of an entry of type "Sprite".
template <>
struct TemplateValue<std::shared_ptr<Sprite>> {
    static std::shared_ptr<Sprite> Read(const TemplateJson& json, const TemplateReadContext& context,
                                        std::string_view field) {
        if (json.is_null()) return nullptr;
        return detail::ReadAsset<SpriteAsset>(json, context, field)->sprite;
    }
};

}  // namespace Vexo::Engine
