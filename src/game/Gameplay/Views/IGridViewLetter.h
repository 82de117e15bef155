#pragma once

#include <string>
#include <string_view>

namespace Vexo {

// One cell of the grid or of the typed word's row.
class IGridViewLetter {
public:
    static constexpr std::string_view Name = "GridViewLetter";

    enum class CellState { None = 0, Active = 1, LetterShown = 2, Highlighted = 3, UnHighlighted = 4 };

    virtual ~IGridViewLetter() = default;

    virtual CellState State() const = 0;
    // Stores the state and shows its look at once.
    virtual void SetState(CellState state) = 0;
    virtual const std::string& Letter() const = 0;
    // Changes nothing on screen.
    virtual void SetLetter(std::string letter) = 0;

    // The letter (none for an empty text or a NUL first character), hidden.
    virtual void Activate(std::string letter) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Deactivate() = 0;
    // Active or UnHighlighted become Highlighted; other states stay.
    virtual void Highlight() = 0;
    // Highlighted becomes UnHighlighted; other states stay.
    virtual void UnHighlight() = 0;
    virtual void PlaySparkleEffect() = 0;
};

}  // namespace Vexo
