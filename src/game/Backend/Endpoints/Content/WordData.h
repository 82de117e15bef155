#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "engine/data/Fields.h"
#include "game/Models/GridWord.h"

namespace Vexo {

// A grid word as a content update sends it.
struct WordData {
    std::string word;
    int col = 0;        // 1-based column of the first letter
    int row = 0;        // 1-based line of the first letter
    int direction = 0;  // 0 vertical, 1 horizontal, anything else none (the grid is then refused)
    std::string definition1;
    std::string definition2;

    std::shared_ptr<GridWord> AsGridWord() const;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("word", &WordData::word), Engine::Field("col", &WordData::col),
                               Engine::Field("row", &WordData::row),
                               Engine::Field("direction", &WordData::direction),
                               Engine::Field("definition1", &WordData::definition1),
                               Engine::Field("definition2", &WordData::definition2));
    }
};

}  // namespace Vexo
