#pragma once

#include <compare>
#include <tuple>

#include "engine/data/Fields.h"

namespace Vexo::Engine {

// An integer 2D point: map positions, grid cells.
struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr auto operator<=>(const Vector2Int&) const = default;

    static constexpr auto Fields() {
        return std::make_tuple(Field("x", &Vector2Int::x), Field("y", &Vector2Int::y));
    }
};

}  // namespace Vexo::Engine

namespace Vexo {
using Engine::Vector2Int;
}  // namespace Vexo
