#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"

namespace Vexo {

class GridWord;

// What the level rules drive of the crossword: its cells drawn from the grid in play, the
// highlight and hint of the words to pick, the swipe that picks one, the finishing-move
// button, and the row in which the picked word stands while it is typed.
class IGridView {
public:
    static constexpr std::string_view Name = "GridView";

    virtual ~IGridView() = default;

    // Builds the cells from the grid in play.
    virtual void SetupGrid() = 0;
    // Every revealed position shows its letter ("showletter" once when one was hidden).
    virtual void UpdateView(bool withLetterSound) = 0;
    // The newly revealed letters, one by one.
    virtual Task<void> UpdateViewForLetterGuessed(CancellationToken token) = 0;
    virtual void HighlightWords(std::vector<std::u16string> words) = 0;
    virtual void UnHighlight() = 0;
    // The word the first accepted swipe selects; null when the token was cancelled first.
    virtual Task<std::shared_ptr<GridWord>> OnSwipeAsync(
        std::function<bool(const std::shared_ptr<GridWord>&)> predicate, CancellationToken token) = 0;
    // Shows the finishing-move button and ends at its click.
    virtual Task<void> OnVexoAsync(CancellationToken token) = 0;
    virtual Task<void> HideVexoButton(CancellationToken token) = 0;
    virtual Task<void> AnimateShowGrid(CancellationToken token) = 0;
    virtual Task<void> AnimateCrosswordForStep2(std::vector<std::string> unlockedLetters,
                                                CancellationToken token) = 0;
    virtual Task<void> AnimateWords(std::vector<std::shared_ptr<GridWord>> gridWords,
                                    CancellationToken token) = 0;
    // The grid shrinks away and the picked word lines up in the kept-word row.
    virtual Task<void> AnimateClearGrid(std::shared_ptr<GridWord> preservedWord) = 0;
    // The kept word returns, filled with its letters when it was found, and the grid grows back.
    virtual Task<void> AnimatePopulateGrid(std::shared_ptr<GridWord> preservedWord, bool filled) = 0;
    virtual void UnlockAnimatedLetterByBonus(int letterIndex, std::string letter) = 0;
    virtual void PlaySparkleLetter(int column, int line) = 0;
    // The finger along a word picked again on every cycle; once without `isLoop`, then waits
    // until the token is cancelled.
    virtual Task<void> AnimateHint(bool isLoop, std::vector<std::shared_ptr<GridWord>> gridWords,
                                   CancellationToken token) = 0;
    virtual Task<void> AnimateHint(bool isLoop, std::function<std::shared_ptr<GridWord>()> getGridWord,
                                   CancellationToken token) = 0;
};

}  // namespace Vexo
