#pragma once

#include <memory>
#include <string_view>

#include "game/Gameplay/Tutorial/IStep1State.h"
#include "game/Gameplay/Tutorial/StateLines.h"

namespace Vexo {

class ILocalizationService;
struct LevelSharedData;

// Tutorial level 3: the bomb bonus, free, used before the first answer.
class Step1Level3State final : public IStep1State {
public:
    static constexpr std::string_view TextForm = "Vexo.UI.Gameplay.Step1Level3State";

    // Takes the registered localisation and the shared level record.
    Step1Level3State();
    Step1Level3State(std::shared_ptr<ILocalizationService> localization,
                     std::shared_ptr<LevelSharedData> levelSharedData);

    Line IntroPopupInput() const override;
    Line PreFirstQuestionPopupInput() const override;
    Line FirstQuestionPopupInput(const std::string& letter) const override;
    bool NeedToDisableWrongLetters() const override { return false; }
    bool NeedQuestionTimer() const override { return true; }
    bool NeedAnswerExplanation() const override { return true; }
    bool NeedSpecialSelectWordHint() const override { return false; }
    BonusType BonusesMask() const override { return BonusType::Bomb; }
    BonusType BonusesUnlimitedMask() const override { return BonusType::Bomb; }
    std::vector<HostSpeechPopUpController::InputData> StateSpecificPopupInputs() const override;
    Line StartVexoModePopupInput() const override;
    Line EnterWordExplanationPopupInput() const override;
    Line GetEnterWordCorrectAnswerPopupInput(const std::string& answer) const override;
    bool IsLevelEndDuringEnterWord() const override { return false; }

    std::string ToString() const override { return std::string(TextForm); }

private:
    using InputData = HostSpeechPopUpController::InputData;

    StateLines lines_;
    // The record holds this state, so the state only looks at it: neither keeps the other alive.
    std::weak_ptr<LevelSharedData> levelSharedData_;
};

}  // namespace Vexo
