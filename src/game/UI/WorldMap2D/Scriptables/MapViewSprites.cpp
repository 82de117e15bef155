/*
 * Loads the marker sprites named by a JSON asset and picks one by level type and status, or by
 * chest status. Loading is all or nothing: each key is checked and its sprite fetched before the
 * object is returned, so the lookups need no loading of their own. An unlisted status or type
 * falls to a default instead of failing.
 */
#include "game/UI/WorldMap2D/Scriptables/MapViewSprites.h"

#include <nlohmann/json.hpp>

#include "engine/templates/TemplateAssets.h"
#include "game/Models/Level.h"

namespace Vexo {

const std::shared_ptr<Engine::Sprite>& MapViewSprites::Variants::ForStatus(GameLevelStatus status) const {
    if (status == GameLevelStatus::Locked) return locked;
    if (status == GameLevelStatus::Vexoed) return unlockedVexoed;
    return unlocked;
}

const std::shared_ptr<Engine::Sprite>& MapViewSprites::ChestSprites::ForStatus(GameChestStatus status) const {
    if (status == GameChestStatus::Unlocked) return unlocked;
    if (status == GameChestStatus::Empty) return empty;
    return locked;
}

// The reference points into this object, so it must not outlive it. The match is exact: a type in
// other letter case gets the missions set.
const MapViewSprites::Variants& MapViewSprites::ForLevelType(std::string_view type) const {
    if (type == Level::Step1) return step1;
    if (type == Level::Step2) return step2;
    return missions;
}

std::shared_ptr<MapViewSprites> MapViewSprites::FromAssetFile(const Engine::AssetFile& file) {
    nlohmann::json json;
    // Only JSON errors are rethrown as AssetError with the file's key; anything else ReadText
    // throws passes through unchanged.
    try {
        json = nlohmann::json::parse(file.ReadText());
    } catch (const nlohmann::json::exception& error) {
        throw Engine::AssetError("[MapViewSprites] '" + std::string(file.key) + "': " + error.what());
    }
    // Checks the shape step by step, because a missing group or a value that is not a string must
    // end in an error naming group and name.
    const auto load = [&](const char* group, const char* name) -> std::shared_ptr<Engine::Sprite> {
        if (!json.is_object() || !json.contains(group) || !json[group].is_object() ||
            !json[group].contains(name) || !json[group][name].is_string()) {
            throw Engine::AssetError("[MapViewSprites] '" + std::string(file.key) + "' has no sprite key " +
                                     group + "." + name);
        }
        const auto key = json[group][name].get<std::string>();
        auto handle = Engine::Assets::Catalog().LoadAssetAsync<Engine::SpriteAsset>(key);
        const auto asset = handle.Result();
        // Released before the check, so that a failed sprite gives its handle back too.
        handle.Release();
        if (!asset || !asset->sprite) {
            throw Engine::AssetError("[MapViewSprites] '" + std::string(file.key) + "': the sprite '" + key +
                                     "' did not load");
        }
        return asset->sprite;
    };
    auto sprites = std::make_shared<MapViewSprites>();
    for (auto [group, variants] : {std::pair{"step1", &sprites->step1}, std::pair{"step2", &sprites->step2},
                                   std::pair{"missions", &sprites->missions}}) {
        variants->locked = load(group, "locked");
        variants->unlockedVexoed = load(group, "unlockedVexoed");
        variants->unlocked = load(group, "unlocked");
    }
    sprites->chest.locked = load("chest", "locked");
    sprites->chest.unlocked = load("chest", "unlocked");
    sprites->chest.empty = load("chest", "empty");
    return sprites;
}

}  // namespace Vexo
