#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/AssetCatalog.h"
#include "engine/scene/Sprite.h"
#include "game/Models/GameChestStatus.h"
#include "game/Models/GameLevelStatus.h"

namespace Vexo {

// The sprites of the map's markers: each level kind by status, and the chest by status. The
// asset is a JSON object of sprite keys, {"step1": {"locked": "Key", ...}, "chest": {...}},
// whose sprites are loaded with it; a key the catalogue cannot give fails the load.
class MapViewSprites {
public:
    static constexpr std::string_view AssetTypeName = "MapViewSprites";

    struct Variants {
        std::shared_ptr<Engine::Sprite> locked;
        std::shared_ptr<Engine::Sprite> unlockedVexoed;
        std::shared_ptr<Engine::Sprite> unlocked;

        // Locked, finished with the finishing move, or any other status.
        const std::shared_ptr<Engine::Sprite>& ForStatus(GameLevelStatus status) const;
    };

    struct ChestSprites {
        std::shared_ptr<Engine::Sprite> locked;
        std::shared_ptr<Engine::Sprite> unlocked;
        std::shared_ptr<Engine::Sprite> empty;

        const std::shared_ptr<Engine::Sprite>& ForStatus(GameChestStatus status) const;
    };

    Variants step1;
    Variants step2;
    Variants missions;
    ChestSprites chest;

    const Variants& Step1() const { return step1; }
    const Variants& Step2() const { return step2; }
    const Variants& Missions() const { return missions; }
    const ChestSprites& Chest() const { return chest; }

    // The set for a level's type text: "Step1", "Step2", and missions for any other text.
    const Variants& ForLevelType(std::string_view type) const;

    static std::shared_ptr<MapViewSprites> FromAssetFile(const Engine::AssetFile& file);
};

}  // namespace Vexo
