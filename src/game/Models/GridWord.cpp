/*
 * Works out a stored word's upper-case text, its direction and the cell of each letter from plain
 * stored fields. GetLetters builds its list from Word and Direction once and then hands out a
 * reference to the cached copy, so the fields have to be filled in before the first call.
 */
#include "game/Models/GridWord.h"

#include "engine/text/Utf.h"
#include "game/Models/DirectionStrings.h"

namespace Vexo {

GridWord::GridWord(std::string mot, int col, int line, std::string direction, std::string def1,
                   std::string def2)
    : mot_(std::move(mot)),
      col_(col),
      line_(line),
      direction_(std::move(direction)),
      def1_(std::move(def1)),
      def2_(std::move(def2)) {}

std::u16string GridWord::Word() const {
    return Engine::ToUpperInvariant(Engine::Utf8ToUtf16(mot_));
}

Direction GridWord::Direction() const {
    return DirectionStrings::GetDirection(direction_);
}

const std::vector<GridWord::CellLetter>& GridWord::GetLetters() const {
    if (cachedLetters_) return *cachedLetters_;
    const std::u16string word = Word();
    const Vexo::Direction dir = Direction();
    std::vector<CellLetter> letters;
    letters.reserve(word.size());
    for (std::size_t i = 0; i < word.size(); ++i) {
        const int step = static_cast<int>(i);
        Vector2Int cell{col_ - 1, line_ - 1};
        if (dir == Vexo::Direction::Horizontal) cell.x += step;
        if (dir == Vexo::Direction::Vertical) cell.y += step;
        letters.emplace_back(cell, word[i]);
    }
    cachedLetters_ = std::move(letters);
    return *cachedLetters_;
}

void GridWord::BlowUp(const std::vector<std::u16string>& letters) {
    blownUpLetters_.insert(blownUpLetters_.end(), letters.begin(), letters.end());
}

}  // namespace Vexo
