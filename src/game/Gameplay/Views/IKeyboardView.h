#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"

namespace Vexo {

// What the level rules drive of the on-screen keyboard. A key is named by its label's text;
// the key operations start on every key at once and end when every key has held its state.
// The waits end with a cancellation when their token is cancelled.
class IKeyboardView {
public:
    static constexpr std::string_view Name = "KeyboardView";

    virtual ~IKeyboardView() = default;

    virtual void SetControlButtonsVisible(bool visible) = 0;
    // Shows submit when true, skip when false: exactly one of the two.
    virtual void SetSubmitButtonVisible(bool visible) = 0;

    // The label of the first key clicked (disabled and blown-up keys cannot be clicked).
    virtual Task<std::string> OnKeyDownAsync(CancellationToken token) = 0;
    virtual Task<void> OnCancelAsync(CancellationToken token) = 0;
    // 0 for submit, 1 for skip.
    virtual Task<int> OnSubmit(CancellationToken token) = 0;

    virtual Task<void> SetToIdle(CancellationToken token) = 0;
    // The key of `correctAnswer` shows correct; else the key of `userAnswer` shows incorrect.
    virtual Task<void> ShowAnswer(std::string userAnswer, std::string correctAnswer,
                                  CancellationToken token) = 0;
    virtual Task<void> SetDisabled(std::vector<std::string> symbols, CancellationToken token) = 0;
    virtual Task<void> SetDisabledAllExcept(std::vector<std::string> symbols, CancellationToken token) = 0;
    virtual Task<void> SetBlownUpWithoutAnimation(std::vector<std::string> symbols,
                                                  CancellationToken token) = 0;
    // Plays "boom" first.
    virtual Task<void> SetBlownUp(std::vector<std::string> symbols, CancellationToken token) = 0;
};

}  // namespace Vexo
