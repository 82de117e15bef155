#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/Gameplay/Dialogs/HostSpeechPopUpController.h"
#include "game/Models/BonusType.h"

namespace Vexo {

// How one step-1 level behaves: its host lines (none: the bubble is skipped), switches and
// bonus masks, read by the level's rules. Each call builds fresh lines; nothing is cached.
class IStep1State {
public:
    using Line = std::optional<HostSpeechPopUpController::InputData>;

    virtual ~IStep1State() = default;

    virtual Line IntroPopupInput() const = 0;
    virtual Line PreFirstQuestionPopupInput() const = 0;
    virtual Line FirstQuestionPopupInput(const std::string& letter) const = 0;
    virtual bool NeedToDisableWrongLetters() const = 0;
    virtual bool NeedQuestionTimer() const = 0;
    virtual bool NeedAnswerExplanation() const = 0;
    virtual bool NeedSpecialSelectWordHint() const = 0;
    virtual BonusType BonusesMask() const = 0;
    virtual BonusType BonusesUnlimitedMask() const = 0;
    virtual std::vector<HostSpeechPopUpController::InputData> StateSpecificPopupInputs() const = 0;
    virtual Line StartVexoModePopupInput() const = 0;
    virtual Line EnterWordExplanationPopupInput() const = 0;
    virtual Line GetEnterWordCorrectAnswerPopupInput(const std::string& answer) const = 0;
    virtual bool IsLevelEndDuringEnterWord() const = 0;

    // The state's class name, sent as the tutorial name of the level's analytics.
    virtual std::string ToString() const = 0;
};

}  // namespace Vexo
