#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/data/Fields.h"
#include "game/Models/GridWord.h"

namespace Vexo {

// A stored crossword: its words with positions and definitions, a theme, and the level's
// letter list. Grids are shared by every play of their level.
class Grid {
public:
    Grid() = default;
    Grid(std::vector<std::shared_ptr<GridWord>> words, std::string theme, std::vector<std::string> letters);

    const std::vector<std::shared_ptr<GridWord>>& Words() const { return words; }
    const std::string& Theme() const { return theme; }
    const std::vector<std::string>& RawLetters() const { return letters; }
    // The letter list in invariant upper case, computed on first use and held.
    const std::vector<std::u16string>& Letters() const;

    // Throws std::invalid_argument naming `owner` and the word when the grid cannot be put in
    // play: no words, no letter list, an empty word, a word without a direction, or a word
    // whose column or line is below 1.
    void EnsurePlayable(std::string_view owner) const;

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("words", &Grid::words), Engine::Field("theme", &Grid::theme),
                               Engine::Field("letters", &Grid::letters));
    }

private:
    std::vector<std::shared_ptr<GridWord>> words;
    std::string theme;
    std::vector<std::string> letters;

    mutable std::optional<std::vector<std::u16string>> UpperLetters;
};

}  // namespace Vexo
