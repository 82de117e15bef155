/*
 * Builds a grid, derives its upper-case letter list on demand, and checks that it can be played.
 * The check changes nothing and throws at the first defect, testing both lists for emptiness
 * before it walks the words in stored order.
 */
#include "game/Models/Grid.h"

#include <stdexcept>

#include "engine/text/Utf.h"

namespace Vexo {

Grid::Grid(std::vector<std::shared_ptr<GridWord>> words, std::string theme, std::vector<std::string> letters)
    : words(std::move(words)), theme(std::move(theme)), letters(std::move(letters)) {}

const std::vector<std::u16string>& Grid::Letters() const {
    // The returned reference points into this grid, so callers must not keep it longer than the
    // grid.
    if (UpperLetters) return *UpperLetters;
    std::vector<std::u16string> upper;
    upper.reserve(letters.size());
    // Widening comes first so that a letter taking several UTF-8 bytes is upper-cased as one
    // character; order and count match the stored list.
    for (const auto& letter : letters) upper.push_back(Engine::ToUpperInvariant(Engine::Utf8ToUtf16(letter)));
    UpperLetters = std::move(upper);
    return *UpperLetters;
}

void Grid::EnsurePlayable(std::string_view owner) const {
    const std::string where(owner);
    if (words.empty()) throw std::invalid_argument("the grid of " + where + " has no words");
    if (letters.empty()) throw std::invalid_argument("the grid of " + where + " has no letter list");
    for (const auto& word : words) {
        // Must come before the position text below, which dereferences the word.
        if (!word) throw std::invalid_argument("the grid of " + where + " holds an empty word entry");
        const std::string at =
            " at column " + std::to_string(word->Column()) + ", line " + std::to_string(word->Line());
        // Neither can be typed or drawn: an empty word has no cell, a word without a direction
        // would stack all its letters on one cell.
        if (word->Mot().empty())
            throw std::invalid_argument("the grid of " + where + " holds an empty word" + at);
        if (word->Direction() == Direction::Unknown) {
            throw std::invalid_argument("the grid of " + where + " gives \"" + word->Mot() + "\"" + at +
                                        " no direction (\"V\" or \"H\")");
        }
        if (word->Column() < 1 || word->Line() < 1) {
            throw std::invalid_argument("the grid of " + where + " places \"" + word->Mot() +
                                        "\" at column " + std::to_string(word->Column()) + ", line " +
                                        std::to_string(word->Line()) + " (both start at 1)");
        }
    }
}

}  // namespace Vexo
