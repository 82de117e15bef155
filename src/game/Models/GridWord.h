#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/Vector2Int.h"
#include "engine/data/Fields.h"
#include "game/Models/Direction.h"

namespace Vexo {

// One word of a stored grid. Grid words are shared between plays of a level, so the cell
// cache and the letters a bomb knocked out live on the shared object.
class GridWord {
public:
    // A letter of the word and the 0-based (column, line) cell it stands on.
    using CellLetter = std::pair<Vector2Int, char16_t>;

    GridWord() = default;
    GridWord(std::string mot, int col, int line, std::string direction, std::string def1, std::string def2);

    // The word in invariant upper case, as UTF-16 code units.
    std::u16string Word() const;
    const std::string& Mot() const { return mot_; }
    int Column() const { return col_; }
    int Line() const { return line_; }
    Vexo::Direction Direction() const;
    const std::string& Definition() const { return def1_; }
    const std::string& Definition2() const { return def2_; }

    // Each letter of Word with its cell: along the line for a horizontal word, down the column
    // for a vertical one, all on the first cell without a direction. Computed once.
    const std::vector<CellLetter>& GetLetters() const;

    // The keyboard letters the bomb bonus has knocked out for this word.
    const std::vector<std::u16string>& BlownUpLetters() const { return blownUpLetters_; }
    void BlowUp(const std::vector<std::u16string>& letters);
    void RestoreBlownUpLetters() { blownUpLetters_.clear(); }

    static constexpr auto Fields() {
        return std::make_tuple(
            Engine::Field("mot", &GridWord::mot_), Engine::Field("col", &GridWord::col_),
            Engine::Field("line", &GridWord::line_), Engine::Field("direction", &GridWord::direction_),
            Engine::Field("def1", &GridWord::def1_), Engine::Field("def2", &GridWord::def2_));
    }

private:
    std::string mot_;
    int col_ = 0;
    int line_ = 0;
    std::string direction_;
    std::string def1_;
    std::string def2_;

    mutable std::optional<std::vector<CellLetter>> cachedLetters_;
    std::vector<std::u16string> blownUpLetters_;
};

}  // namespace Vexo
