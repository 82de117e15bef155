/*
 * Tracks the play of one grid with two matrices of equal size: open_ holds the solution and
 * playing_ what has been uncovered so far. words_ lists the words still locked and shrinks as
 * words are unlocked, while wordTexts_ keeps the text of every source word. Unlocking a letter
 * changes playing_ but leaves words_ alone; CheckUnlockAllWords then removes the words whose cells
 * have all been filled. The letter pickers offer only letters that are still hidden in some locked
 * word.
 */
#include "game/Models/RuntimeGrid.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "engine/data/Json.h"
#include "engine/text/Utf.h"
#include "game/Debug.h"
#include "game/Framework/SequenceExtensions.h"

namespace Vexo {

namespace {

// Far beyond any authored grid; a downloaded word at column 2,000,000,000 must not make the
// game allocate the matrices for it.
constexpr std::int64_t MaxExtent = 1024;

std::string Utf8(std::u16string_view text) {
    return Engine::Utf16ToUtf8(text);
}

std::string Join(const std::vector<std::u16string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text += ";";
        text += Utf8(items[i]);
    }
    return text;
}

}  // namespace

std::size_t RuntimeGrid::LetterMatrix::IndexOf(int column, int line) const {
    if (!Contains(column, line)) {
        throw std::out_of_range("cell (" + std::to_string(column) + ", " + std::to_string(line) +
                                ") lies outside a grid of " + std::to_string(columns_) + "x" +
                                std::to_string(lines_));
    }
    // Cells are stored line by line: with 5 columns, cell (2, 1) is at 1 * 5 + 2 = 7. The cast
    // comes before the product so that it is computed in std::size_t.
    return static_cast<std::size_t>(line) * columns_ + column;
}

std::string RuntimeGrid::LetterMatrix::ToText() const {
    std::string text;
    for (int line = 0; line < lines_; ++line) {
        for (int column = 0; column < columns_; ++column) {
            const char16_t letter = Get(column, line);
            text += letter == u'\0' ? std::string("#") : Utf8(std::u16string_view(&letter, 1));
            text += '\t';
        }
        text += '\n';
    }
    return text;
}

RuntimeGrid::RuntimeGrid(std::shared_ptr<Grid> source) : source_(std::move(source)) {
    if (!source_) throw std::invalid_argument("source");
    source_->EnsurePlayable("the level in play");

    // This points at the list the source grid hands out instead of copying it, and source_ keeps
    // that grid alive. words_ is a copy, so words can be erased from it without changing the
    // source.
    letters_ = &source_->Letters();
    words_ = source_->Words();
    wordTexts_.reserve(words_.size());

    // Starting from 1 gives a grid without words a 1x1 matrix. The 64-bit type keeps a huge stored
    // column plus the word length from overflowing before the size check.
    std::int64_t columns = 1;
    std::int64_t lines = 1;
    for (const auto& word : words_) {
        std::u16string text = word->Word();
        const auto length = static_cast<std::int64_t>(text.size());
        const Direction direction = word->Direction();
        // Columns count from 1, so a horizontal word of 5 letters at column 3 ends at 3 + 5 - 1 =
        // 7. A word in another direction needs only its own column.
        columns = std::max<std::int64_t>(
            columns, direction == Direction::Horizontal ? word->Column() + length - 1 : word->Column());
        lines = std::max<std::int64_t>(
            lines, direction == Direction::Vertical ? word->Line() + length - 1 : word->Line());
        for (char16_t letter : text) {
            // Collects each distinct letter in order of first appearance, so "ABBA" and "CAB" give
            // A, B, C. Letters that letters_ also holds are not left out. Entries are always one
            // unit long, which makes l[0] valid.
            const bool seen = std::any_of(otherLetters_.begin(), otherLetters_.end(),
                                          [&](const std::u16string& l) { return l[0] == letter; });
            if (!seen) otherLetters_.emplace_back(1, letter);
        }
        wordTexts_.push_back(std::move(text));
    }
    // This has to stand before the matrices are built: it bounds the allocation and ensures that
    // the casts to int keep the value.
    if (columns > MaxExtent || lines > MaxExtent) {
        throw std::invalid_argument("[RuntimeGrid] grid of " + std::to_string(columns) + "x" +
                                    std::to_string(lines) + " cells is too large to play");
    }
    if (IsDebugging) {
        Debug::Log("[RuntimeGrid] ctor(" + Engine::Json::Serialize(*source_, true) + ") => gridSize=[" +
                   std::to_string(columns) + ":" + std::to_string(lines) + "]");
    }

    open_ = LetterMatrix(static_cast<int>(columns), static_cast<int>(lines));
    playing_ = LetterMatrix(static_cast<int>(columns), static_cast<int>(lines));
    // Only the solution is written here. Where two words cross, the letter of the later one stays
    // in the cell.
    for (const auto& word : words_) WriteWord(open_, *word);

    if (IsDebugging && Debug::isDebugBuild) Debug::Log("[RuntimeGrid] ctor\n" + ToString());
}

void RuntimeGrid::WriteWord(LetterMatrix& matrix, const GridWord& word) {
    for (const auto& [cell, letter] : word.GetLetters()) matrix.Set(cell.x, cell.y, letter);
}

// Shows a letter in every solution cell that holds it. The letter is upper-cased first because the
// solution is in upper case. lastUnlocked_ receives the locked words that pass through those
// cells, each once, even if the cell was already showing; a letter that matches nothing leaves it
// empty.
void RuntimeGrid::UnlockLetter(std::u16string_view letter,
                               const std::function<void(int column, int line)>& onNewCellLetterUnlocked) {
    lastUnlocked_.clear();
    const std::u16string upper = Engine::ToUpperInvariant(letter);
    // A solution cell is one letter, so only a one-letter text can equal it.
    if (upper.size() == 1 && upper[0] != u'\0') {
        const char16_t wanted = upper[0];
        for (int column = 0; column < open_.Columns(); ++column) {
            for (int line = 0; line < open_.Lines(); ++line) {
                if (open_.Get(column, line) != wanted) continue;
                // The callback runs only for cells that change, and before the write, so code
                // reading the grid from it still finds the old content.
                if (onNewCellLetterUnlocked && playing_.Get(column, line) != wanted) {
                    onNewCellLetterUnlocked(column, line);
                }
                playing_.Set(column, line, wanted);
                for (auto& word : GetWordsWithPosition({column, line})) {
                    if (std::find(lastUnlocked_.begin(), lastUnlocked_.end(), word) == lastUnlocked_.end()) {
                        lastUnlocked_.push_back(std::move(word));
                    }
                }
            }
        }
    }
    if (IsDebugging && Debug::isDebugBuild) {
        Debug::Log("[RuntimeGrid] UnlockLetter(" + Utf8(upper) + ");\n" + ToString());
    }
}

// Cells outside the grid are ignored. The letter is not compared with the solution, and a
// differing one keeps IsWordOpen false for the words crossing there. words_ stays as it is until
// CheckUnlockAllWords.
void RuntimeGrid::RevealLetterAt(int column, int line, char16_t letter) {
    if (playing_.Contains(column, line)) playing_.Set(column, line, letter);
}

// Looks through all source words, so one that has already been unlocked still counts. The
// comparison is exact and expects upper case.
bool RuntimeGrid::CheckWord(std::u16string_view word) const {
    return std::find(wordTexts_.begin(), wordTexts_.end(), word) != wordTexts_.end();
}

// wordTexts_ was filled in source order, so the result is also an index into source_->Words(). It
// is the first match, or wordTexts_.size() when there is none, which callers must test for.
std::size_t RuntimeGrid::SourceIndexOf(std::u16string_view word) const {
    return static_cast<std::size_t>(std::find(wordTexts_.begin(), wordTexts_.end(), word) -
                                    wordTexts_.begin());
}

// Answers true for a word that was unlocked before as well: its letters are written again and the
// erase finds nothing to remove.
bool RuntimeGrid::UnlockWord(std::u16string_view word) {
    const std::size_t at = SourceIndexOf(word);
    if (at >= wordTexts_.size()) return false;
    const auto& gridWord = source_->Words()[at];
    WriteWord(playing_, *gridWord);
    if (IsDebugging && Debug::isDebugBuild) {
        Debug::Log("[RuntimeGrid] UnlockWord(" + Utf8(word) + ")\n" + ToString());
    }
    words_.erase(std::remove(words_.begin(), words_.end(), gridWord), words_.end());
    return true;
}

std::shared_ptr<GridWord> RuntimeGrid::FindTypedWord(const std::shared_ptr<GridWord>& entered,
                                                     std::u16string_view text) const {
    // InputWord::ToString leaves NUL at places not typed yet, so an unfinished entry is turned
    // away here.
    if (text.empty() || text.find(u'\0') != std::u16string_view::npos) return nullptr;
    // The word being entered goes first, so that when two words share a text the one the player is
    // on is chosen.
    if (entered && entered->Word() == text) return entered;
    const auto locked =
        std::find_if(words_.begin(), words_.end(), [text](const auto& word) { return word->Word() == text; });
    return locked == words_.end() ? nullptr : *locked;
}

std::shared_ptr<GridWord> RuntimeGrid::UnlockTypedWord(const std::shared_ptr<GridWord>& entered,
                                                       std::u16string_view text) {
    const std::shared_ptr<GridWord> found = FindTypedWord(entered, text);
    if (!found) return nullptr;
    WriteWord(playing_, *found);
    if (IsDebugging && Debug::isDebugBuild) {
        Debug::Log("[RuntimeGrid] UnlockTypedWord(" + Utf8(text) + ")\n" + ToString());
    }
    // Pointers are compared, not texts, so another word with the same text stays locked.
    words_.erase(std::remove(words_.begin(), words_.end(), found), words_.end());
    return found;
}

void RuntimeGrid::CheckUnlockAllWords() {
    // The texts are gathered first because UnlockWord erases from words_, which would invalidate
    // the loop running over it.
    std::vector<std::u16string> open;
    for (const auto& word : words_) {
        if (IsWordOpen(word)) open.push_back(word->Word());
    }
    for (const auto& text : open) UnlockWord(text);
}

// Compares each cell with the word's own letter, so a wrong letter on show does not count as open.
// A word without letters counts as open.
bool RuntimeGrid::IsWordOpen(const std::shared_ptr<GridWord>& word) const {
    if (!word) throw std::invalid_argument("word");
    for (const auto& [cell, letter] : word->GetLetters()) {
        const char16_t shown = playing_.Get(cell.x, cell.y);
        if (shown == u'\0' || shown != letter) return false;
    }
    return true;
}

bool RuntimeGrid::HasLetterLocked(const std::shared_ptr<GridWord>& word, char16_t letter) const {
    if (!word) throw std::invalid_argument("word");
    bool locked = false;
    std::string detail;
    for (const auto& [cell, cellLetter] : word->GetLetters()) {
        if (cellLetter != letter) continue;
        const bool hidden = playing_.IsEmpty(cell.x, cell.y);
        // One hidden occurrence is enough: with two N in a word and one of them showing, N is
        // still locked. The loop goes on after a hit so that the log detail covers every
        // occurrence.
        locked = locked || hidden;
        if (IsDebugging && Debug::isDebugBuild) {
            if (!detail.empty()) detail += "; ";
            const char16_t shown = playing_.Get(cell.x, cell.y);
            detail += "letter=" + Utf8(std::u16string_view(&cellLetter, 1)) + "; gridValue=" +
                      (shown == u'\0' ? std::string() : Utf8(std::u16string_view(&shown, 1))) +
                      "; isLocked=" + (hidden ? "True" : "False");
        }
    }
    if (IsDebugging && Debug::isDebugBuild) {
        Debug::Log("[RuntimeGrid] HasLetterLocked(" + word->Mot() + ", " +
                   Utf8(std::u16string_view(&letter, 1)) + ") => " + (locked ? "True" : "False") +
                   ", letters = [" + detail + "]");
    }
    return locked;
}

// Gives one entry per letter of the word, NUL where it is hidden or another letter shows, which is
// the form InputWord takes. It is a snapshot, so later unlocks do not reach it.
std::vector<char16_t> RuntimeGrid::GetUnlockedLetters(const std::shared_ptr<GridWord>& word) const {
    if (!word) throw std::invalid_argument("word");
    std::vector<char16_t> result;
    for (const auto& [cell, letter] : word->GetLetters()) {
        const char16_t shown = playing_.Get(cell.x, cell.y);
        result.push_back(shown != u'\0' && shown == letter ? letter : u'\0');
    }
    return result;
}

std::vector<std::shared_ptr<GridWord>> RuntimeGrid::GetWordsWithPosition(Vector2Int position) const {
    std::vector<std::shared_ptr<GridWord>> result;
    for (const auto& word : words_) {
        const auto& cells = word->GetLetters();
        if (std::any_of(cells.begin(), cells.end(), [&](const auto& c) { return c.first == position; })) {
            result.push_back(word);
        }
    }
    return result;
}

// Only the first unit of the text is used, and a word matches even if that letter is already
// showing in it; HasLockedOccurrence is the test for hidden ones.
std::vector<std::shared_ptr<GridWord>> RuntimeGrid::GetWordsWithLetter(std::u16string_view letter) const {
    const char16_t wanted = letter.empty() ? u'\0' : letter[0];
    std::vector<std::shared_ptr<GridWord>> result;
    for (const auto& word : words_) {
        const auto& cells = word->GetLetters();
        if (std::any_of(cells.begin(), cells.end(), [&](const auto& c) { return c.second == wanted; })) {
            result.push_back(word);
        }
    }
    return result;
}

std::shared_ptr<GridWord> RuntimeGrid::GetNextLockedWord() const {
    return SequenceExtensions::RandomOrDefault(words_);
}

bool RuntimeGrid::HasLockedOccurrence(std::u16string_view letter) const {
    // An empty letter is contained in every word but names no cell: it is never asked about.
    if (letter.empty()) return false;
    for (const auto& word : words_) {
        const std::u16string text = word->Word();
        // The cheap text search comes first, so cells are examined only for words that contain the
        // letter. Word is in upper case, so a lower-case letter finds nothing.
        if (text.find(letter) != std::u16string::npos && HasLetterLocked(word, letter[0])) return true;
    }
    return false;
}

// Walks the list from letterIndex_ to the first letter still hidden and leaves the cursor just
// after it. With A, B, C, a cursor of 1 and only C hidden, it returns C and sets the cursor to 3;
// the next call starts again at 0. When nothing is found up to the end, the answer is empty and
// the cursor returns to 0, without trying the earlier letters in the same call.
std::optional<std::u16string> RuntimeGrid::GetNextLetter(const std::vector<std::u16string>& list) {
    // Both letter lists share one cursor, so a position left by the longer list can lie past the
    // end of the shorter one and is clamped.
    auto from = std::min<std::size_t>(static_cast<std::size_t>(std::max(letterIndex_, 0)), list.size());
    if (from == list.size()) {
        letterIndex_ = 0;
        from = 0;
        if (IsDebugging) Debug::Log("All letters consumed! Restart index!");
    }
    std::optional<std::u16string> result;
    for (std::size_t i = from; i < list.size(); ++i) {
        if (HasLockedOccurrence(list[i])) {
            result = list[i];
            break;
        }
    }
    if (result) {
        letterIndex_ = static_cast<int>(std::find(list.begin(), list.end(), *result) - list.begin()) + 1;
    } else {
        letterIndex_ = 0;
    }
    if (IsDebugging) {
        std::string after;
        std::string withLocked;
        for (std::size_t i = static_cast<std::size_t>(letterIndex_); i < list.size(); ++i) {
            after += Utf8(list[i]) + " ";
            if (HasLockedOccurrence(list[i])) withLocked += Utf8(list[i]) + " ";
        }
        std::string locked;
        for (const auto& word : words_) locked += Utf8(word->Word()) + " ";
        Debug::Log("[RuntimeGrid] GetNextLetter() => " + (result ? Utf8(*result) : std::string()) +
                   ". index: " + std::to_string(letterIndex_) +
                   " lettersAfterIndex: " + (after.empty() ? std::string("empty") : after) + "letters: [" +
                   withLocked + "] words: [" + locked + "]");
    }
    return result;
}

std::optional<std::u16string> RuntimeGrid::GetNextLetter() {
    auto result = GetNextLetter(*letters_);
    // A failed first search has put the cursor back to 0, so the second list is searched from its
    // start.
    if (!result || result->empty()) result = GetNextLetter(otherLetters_);
    return result;
}

std::optional<std::u16string> RuntimeGrid::GetRandomLetter() const {
    std::vector<std::u16string> candidates;
    // A hidden letter that is in both lists is added twice and so takes two places among the
    // candidates. letterIndex_ is not touched, so the sequence of GetNextLetter is undisturbed.
    for (const auto* list : {letters_, &otherLetters_}) {
        for (const auto& letter : *list) {
            if (HasLockedOccurrence(letter)) candidates.push_back(letter);
        }
    }
    if (candidates.empty()) return std::nullopt;
    return SequenceExtensions::RandomOrDefault(candidates);
}

void RuntimeGrid::RestoreAllKeyboards() {
    // Goes through the source words and not words_, which has already lost the unlocked ones.
    // GridWord objects are shared between plays, so letters left knocked out would still be
    // missing next time.
    for (const auto& word : source_->Words()) word->RestoreBlownUpLetters();
}

std::string RuntimeGrid::ToString() const {
    std::vector<std::u16string> locked;
    locked.reserve(words_.size());
    // Lists only the words still locked, so the dump shows progress beside the two matrices.
    for (const auto& word : words_) locked.push_back(word->Word());
    return "Letters :[" + Join(*letters_) + "]\n" + "Other Letters :[" + Join(otherLetters_) + "]\n" +
           "Words :[" + Join(locked) + "]\n" + "OPEN: \n" + open_.ToText() + "\n" + "PLAY:\n" +
           playing_.ToText() + "\n";
}

}  // namespace Vexo
