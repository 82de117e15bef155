/*
 * Deals the letters to the buttons once, in the constructor, and afterwards only sets flags in
 * `turned_`, so a button's letter stays fixed. The single turn and the random turn share those
 * flags, so neither can turn a button the other has already turned.
 */
#include "game/Gameplay/Views/LetterSelectButtons.h"

#include <algorithm>

#include "game/Framework/SequenceExtensions.h"

namespace Vexo {

LetterSelectButtons::LetterSelectButtons(const std::vector<std::string>& letters, std::size_t buttonCount)
    : letters_(SequenceExtensions::TakeRandomAsArray(letters, static_cast<int>(letters.size()))),
      turned_(buttonCount, false) {}

std::optional<std::string> LetterSelectButtons::Turn(std::size_t button) {
    if (button >= turned_.size() || button >= letters_.size() || turned_[button]) return std::nullopt;
    turned_[button] = true;
    return letters_[button];
}

std::vector<LetterSelectButtons::Turned> LetterSelectButtons::TurnRandom(int neededCount) {
    std::vector<Turned> faceDown;
    // With 6 buttons and 4 letters only buttons 0 to 3 can be drawn; the smaller size keeps both
    // indexes in range.
    const std::size_t pairs = std::min(turned_.size(), letters_.size());
    for (std::size_t i = 0; i < pairs; ++i)
        if (!turned_[i]) faceDown.push_back({static_cast<int>(i), letters_[i]});
    std::vector<Turned> picked = SequenceExtensions::TakeRandomAsArray(faceDown, neededCount);
    for (const auto& pick : picked) turned_[static_cast<std::size_t>(pick.button)] = true;
    return picked;
}

}  // namespace Vexo
