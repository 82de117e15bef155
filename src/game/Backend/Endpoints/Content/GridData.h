#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/data/Fields.h"
#include "game/Backend/Endpoints/Content/WordData.h"
#include "game/Models/Grid.h"

namespace Vexo {

// A level's grid as a content update sends it.
struct GridData {
    std::string identifier;  // read and not used
    std::optional<std::vector<WordData>> words;
    std::optional<std::vector<std::string>> letters;
    std::string theme;

    // Throws std::invalid_argument when "words" or "letters" is missing.
    std::shared_ptr<Grid> AsGrid() const;

    static constexpr auto Fields() {
        return std::make_tuple(
            Engine::Field("identifier", &GridData::identifier), Engine::Field("words", &GridData::words),
            Engine::Field("letters", &GridData::letters), Engine::Field("theme", &GridData::theme));
    }
};

}  // namespace Vexo
