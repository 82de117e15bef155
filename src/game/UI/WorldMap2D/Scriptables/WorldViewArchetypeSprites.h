#pragma once

#include <string>
#include <tuple>

#include "engine/data/Fields.h"

namespace Vexo {

// The two roads of an archetype, as asset-catalogue keys of sprites drawn at twice the map's
// pixel size.
class WorldViewArchetypeSprites {
public:
    std::string roadEmpty_2048x1520;
    std::string roadFull_2048x1520;

    const std::string& GetRoadSprite(bool isFull) const {
        return isFull ? roadFull_2048x1520 : roadEmpty_2048x1520;
    }

    static constexpr auto Fields() {
        return std::make_tuple(
            Engine::Field("roadEmpty_2048x1520", &WorldViewArchetypeSprites::roadEmpty_2048x1520),
            Engine::Field("roadFull_2048x1520", &WorldViewArchetypeSprites::roadFull_2048x1520));
    }
};

}  // namespace Vexo
