#pragma once

#include <string>
#include <tuple>

#include "engine/core/Vector2Int.h"
#include "engine/data/Fields.h"

namespace Vexo {

// One map decoration of a world: an image key and where it stands.
struct Decoration {
    std::string Link;
    Vector2Int Position;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("Link", &Decoration::Link),
                               Engine::Field("Position", &Decoration::Position));
    }
};

}  // namespace Vexo
