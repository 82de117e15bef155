#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"

namespace Vexo {

// The step-2 letter picker: one face-down button per letter of the grid's letter list. The
// player turns buttons one by one or lets the picker turn the missing ones at random. Which
// button carries which letter, and the random choice, follow LetterSelectButtons. The waits
// end with a cancellation when their token is cancelled.
class ILetterSelectView {
public:
    static constexpr std::string_view Name = "LetterSelectView";

    virtual ~ILetterSelectView() = default;

    // Deals a shuffled copy of the letters onto the buttons, every button face down.
    virtual void InitButtons(std::vector<std::string> letters) = 0;
    // The letter of the first button turned; a turned button cannot be turned again.
    virtual Task<std::string> OnLetterSelected(CancellationToken token) = 0;
    // At the click of the random button: up to `neededCount` buttons still face down turned at
    // random (all of them when fewer remain), their letters in the order they were picked.
    virtual Task<std::vector<std::string>> OnRandomAsync(int neededCount, CancellationToken token) = 0;
    // One-shot: the next hide of the picker ends at once, without its animation.
    virtual void SetSkipNextDisable(bool skip) = 0;
};

}  // namespace Vexo
