#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"

namespace Vexo {

// What word entry drives of the row of the word being typed: one cell per letter and the
// sliding definition panel. The animations end when they have played.
class IEnterWordView {
public:
    static constexpr std::string_view Name = "EnterWordView";

    virtual ~IEnterWordView() = default;

    // Builds one cell per letter; NUL is a letter still to type.
    virtual Task<void> InitAsync(std::vector<char16_t> unlockedLetters) = 0;
    // Cell i shows text[i]; cells past the text, and NUL characters, show nothing.
    virtual void SetText(std::u16string text) = 0;
    virtual void SparkleLetter(int index) = 0;
    // The bounce of a typed key that the word already shows there; outside the row, nothing.
    virtual Task<void> AnimateLetter(int index) = 0;
    virtual Task<void> AnimateCorrect() = 0;
    virtual Task<void> AnimateSkip() = 0;
    // Slides the panel in with the text; an empty text does nothing.
    virtual Task<void> ShowDefinition(std::string description) = 0;
};

}  // namespace Vexo
