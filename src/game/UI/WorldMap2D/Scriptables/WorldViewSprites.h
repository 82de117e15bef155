/*
 * Holds the four art keys of a world as plain strings, read from an asset through Fields() or
 * copied from a downloaded record by Create(). No sprite is loaded here; whoever draws the world
 * resolves the keys.
 */
#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "engine/data/Fields.h"
#include "game/Backend/Endpoints/Content/UiData.h"

namespace Vexo {

// The sprite keys of one world's art, resolved through the sprite provider: shipped as an
// asset, or made from downloaded art.
class WorldViewSprites {
public:
    // The getters return references to these strings, so a caller that keeps a key past this
    // object's life must copy it.
    std::string spriteBackgroundKey;
    std::string spriteDecorMainKey;
    std::string spriteDecorUniqueKey;
    std::string spriteDecorFillerKey;

    const std::string& SpriteBackgroundKey() const { return spriteBackgroundKey; }
    const std::string& SpriteDecorMainKey() const { return spriteDecorMainKey; }
    const std::string& SpriteDecorUniqueKey() const { return spriteDecorUniqueKey; }
    const std::string& SpriteDecorFillerKey() const { return spriteDecorFillerKey; }

    // None for no record.
    static std::shared_ptr<WorldViewSprites> Create(const UiData* data) {
        if (data == nullptr) return nullptr;
        auto made = std::make_shared<WorldViewSprites>();
        // The strings are copied, so the result stays valid after the record is gone. The record's
        // minor decoration becomes the unique one here.
        made->spriteBackgroundKey = data->background;
        made->spriteDecorMainKey = data->main_deco;
        made->spriteDecorUniqueKey = data->minor_deco;
        made->spriteDecorFillerKey = data->filler_deco;
        return made;
    }

    static constexpr auto Fields() {
        return std::make_tuple(
            Engine::Field("spriteBackgroundKey", &WorldViewSprites::spriteBackgroundKey),
            Engine::Field("spriteDecorMainKey", &WorldViewSprites::spriteDecorMainKey),
            Engine::Field("spriteDecorUniqueKey", &WorldViewSprites::spriteDecorUniqueKey),
            Engine::Field("spriteDecorFillerKey", &WorldViewSprites::spriteDecorFillerKey));
    }
};

}  // namespace Vexo
