#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector2Int.h"
#include "game/Models/Grid.h"

namespace Vexo {

// The grid in play: the solution and the revealed letters as two matrices, the words still
// locked, and the cursor that chooses the next letter to ask about. Lives for one play of one
// grid. Letters are UTF-16 code units compared by code: no case or accent folding beyond the
// invariant upper case of the grid's own words and letters.
class RuntimeGrid {
public:
    static inline bool IsDebugging = false;

    // Cells indexed (column, line) from 0. A cell holds one letter or nothing (NUL).
    class LetterMatrix {
    public:
        LetterMatrix() = default;
        LetterMatrix(int columns, int lines)
            : columns_(columns), lines_(lines), cells_(static_cast<std::size_t>(columns) * lines, u'\0') {}

        int Columns() const { return columns_; }
        int Lines() const { return lines_; }
        bool Contains(int column, int line) const {
            return column >= 0 && line >= 0 && column < columns_ && line < lines_;
        }
        // NUL for an empty cell. Throws std::out_of_range outside the matrix.
        char16_t Get(int column, int line) const { return cells_[IndexOf(column, line)]; }
        void Set(int column, int line, char16_t letter) { cells_[IndexOf(column, line)] = letter; }
        bool IsEmpty(int column, int line) const { return Get(column, line) == u'\0'; }
        // Each line from 0 down: every column's letter or "#", each followed by a tab.
        std::string ToText() const;

    private:
        std::size_t IndexOf(int column, int line) const;

        int columns_ = 0;
        int lines_ = 0;
        std::vector<char16_t> cells_;
    };

    // Throws std::invalid_argument for a grid that cannot be played (no words, no letter
    // list, a word starting outside the 1-based frame, an unreasonably large extent).
    explicit RuntimeGrid(std::shared_ptr<Grid> source);

    const std::shared_ptr<Grid>& Source() const { return source_; }
    const LetterMatrix& OpenLettersGrid() const { return open_; }
    const LetterMatrix& PlayingLettersGrid() const { return playing_; }
    int LockedWordsCount() const { return static_cast<int>(words_.size()); }
    const std::vector<std::u16string>& letters() const { return *letters_; }
    const std::vector<std::u16string>& otherLetters() const { return otherLetters_; }
    const std::vector<std::shared_ptr<GridWord>>& LockedWords() const { return words_; }

    // Reveals every cell whose solution is `letter` (upper-cased invariantly). The callback
    // gets each cell that was hidden or held another letter before.
    void UnlockLetter(std::u16string_view letter,
                      const std::function<void(int column, int line)>& onNewCellLetterUnlocked = {});

    // Writes one revealed letter (the step-2 reveal, cell by cell); a position outside the
    // grid is ignored.
    void RevealLetterAt(int column, int line, char16_t letter);

    // Whether some word of the grid, locked or not, is exactly `word`.
    bool CheckWord(std::u16string_view word) const;
    // Reveals and releases the first grid word that is exactly `word`; false when none is.
    bool UnlockWord(std::u16string_view word);
    // Judges a typed text while `entered` is the word being typed, and reveals what it finds:
    // the entered word when the text is that word, else the first still-locked word with that
    // text. Null when the text is wrong: it holds an empty position, matches no word, or only
    // words already found, which must never be typed again for points.
    std::shared_ptr<GridWord> UnlockTypedWord(const std::shared_ptr<GridWord>& entered,
                                              std::u16string_view text);
    // The word UnlockTypedWord would reveal, leaving the grid as it is; null when wrong.
    std::shared_ptr<GridWord> FindTypedWord(const std::shared_ptr<GridWord>& entered,
                                            std::u16string_view text) const;
    // Releases every locked word whose cells are all revealed.
    void CheckUnlockAllWords();

    // Throw std::invalid_argument("word") for a null word.
    bool IsWordOpen(const std::shared_ptr<GridWord>& word) const;
    bool IsWordClosed(const std::shared_ptr<GridWord>& word) const { return !IsWordOpen(word); }
    bool HasLetterLocked(const std::shared_ptr<GridWord>& word, char16_t letter) const;
    // Per cell of the word: its letter when revealed, NUL otherwise.
    std::vector<char16_t> GetUnlockedLetters(const std::shared_ptr<GridWord>& word) const;

    std::vector<std::shared_ptr<GridWord>> GetWordsWithPosition(Vector2Int position) const;
    std::vector<std::shared_ptr<GridWord>> GetWordsWithLetter(std::u16string_view letter) const;
    std::vector<std::shared_ptr<GridWord>> GetWordsWithLastUnlockedLetter() const { return lastUnlocked_; }
    // A locked word at random; null when none is locked.
    std::shared_ptr<GridWord> GetNextLockedWord() const;

    // The next letter to ask about, from the level's letters then from the words' own
    // letters; both lists share one cursor. Null when no letter has a locked occurrence.
    std::optional<std::u16string> GetNextLetter();
    std::optional<std::u16string> GetNextLetter(const std::vector<std::u16string>& list);
    std::optional<std::u16string> GetRandomLetter() const;

    void RestoreAllKeyboards();
    std::string ToString() const;

private:
    bool HasLockedOccurrence(std::u16string_view letter) const;
    void WriteWord(LetterMatrix& matrix, const GridWord& word);
    std::size_t SourceIndexOf(std::u16string_view word) const;

    std::shared_ptr<Grid> source_;
    LetterMatrix open_;
    LetterMatrix playing_;
    const std::vector<std::u16string>* letters_ = nullptr;
    std::vector<std::u16string> otherLetters_;
    std::vector<std::shared_ptr<GridWord>> words_;
    std::vector<std::shared_ptr<GridWord>> lastUnlocked_;  // a set kept in insertion order
    std::vector<std::u16string> wordTexts_;                // Word of each source word, in grid order
    int letterIndex_ = 0;
};

}  // namespace Vexo
