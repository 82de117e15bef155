#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace Vexo {

// What the letter picker's buttons carry: button i shows letters[i] of a shuffled copy of the
// grid's letters and turns face up once. The picker's view and the test's scripted picker both
// keep one, so the random turn is the same wherever it is played. Draws come from the shared
// generator.
class LetterSelectButtons {
public:
    struct Turned {
        int button = 0;
        std::string letter;
    };

    LetterSelectButtons() = default;
    // A template may hold fewer buttons than the grid has letters (or more: those extra
    // buttons carry nothing and never turn).
    LetterSelectButtons(const std::vector<std::string>& letters, std::size_t buttonCount);

    // The shuffled letters; button i carries letters()[i].
    const std::vector<std::string>& Letters() const { return letters_; }
    std::size_t ButtonCount() const { return turned_.size(); }
    bool IsTurned(std::size_t button) const { return button < turned_.size() && turned_[button]; }

    // Turns the button face up; none for a button already turned or one carrying no letter.
    std::optional<std::string> Turn(std::size_t button);
    // Turns `neededCount` face-down buttons picked at random (every one left when fewer
    // remain), in the picked order.
    std::vector<Turned> TurnRandom(int neededCount);

private:
    std::vector<std::string> letters_;
    std::vector<bool> turned_;
};

}  // namespace Vexo
