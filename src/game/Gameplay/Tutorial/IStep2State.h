#pragma once

#include <optional>
#include <string>

#include "game/Gameplay/Dialogs/HostSpeechPopUpController.h"

namespace Vexo {

// The host lines of one step-2 level (none: the bubble is skipped). Each call builds fresh
// lines; nothing is cached.
class IStep2State {
public:
    using Line = std::optional<HostSpeechPopUpController::InputData>;

    virtual ~IStep2State() = default;

    virtual Line PreLetterSelectPopupInput() const = 0;
    virtual Line LetterSelectExplanationPopupInput() const = 0;
    virtual Line IntroPopupInput() const = 0;
    virtual Line PreStartTimerPopupInput(const std::string& seconds) const = 0;
    virtual Line EnterWordExplanationPopupInput() const = 0;

    virtual std::string ToString() const = 0;
};

}  // namespace Vexo
