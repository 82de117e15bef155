/*
 * Fixes the rules of one step-1 level as constant answers and declares the host lines that go with
 * them. It is handed only the localisation and keeps no link to the shared level record, unlike
 * the level 3 state. Every query is const, so asking does not move the state on.
 */
#pragma once

#include <memory>
#include <string_view>

#include "game/Gameplay/Tutorial/IStep1State.h"
#include "game/Gameplay/Tutorial/StateLines.h"

namespace Vexo {

class ILocalizationService;
struct LevelSharedData;

// Tutorial level 1: every key but the answer disabled, no countdown, no bonus, and the
// level ends inside the entry of its last word.
class Step1Level1State final : public IStep1State {
public:
    // A literal returned by ToString. It contains "UI.Gameplay", which the C++ namespace does not,
    // so it cannot be derived from the type's name and does not follow a rename.
    static constexpr std::string_view TextForm = "Vexo.UI.Gameplay.Step1Level1State";

    // Takes the registered localisation.
    Step1Level1State();
    explicit Step1Level1State(std::shared_ptr<ILocalizationService> localization);

    Line IntroPopupInput() const override;
    Line PreFirstQuestionPopupInput() const override;
    Line FirstQuestionPopupInput(const std::string& letter) const override;
    bool NeedToDisableWrongLetters() const override { return true; }
    bool NeedQuestionTimer() const override { return false; }
    bool NeedAnswerExplanation() const override { return true; }
    bool NeedSpecialSelectWordHint() const override { return true; }
    BonusType BonusesMask() const override { return BonusType::None; }
    // None in both masks, where level 3 sets Bomb in both.
    BonusType BonusesUnlimitedMask() const override { return BonusType::None; }
    std::vector<HostSpeechPopUpController::InputData> StateSpecificPopupInputs() const override;
    Line StartVexoModePopupInput() const override;
    Line EnterWordExplanationPopupInput() const override;
    Line GetEnterWordCorrectAnswerPopupInput(const std::string& answer) const override;
    bool IsLevelEndDuringEnterWord() const override { return true; }

    std::string ToString() const override { return std::string(TextForm); }

private:
    using InputData = HostSpeechPopUpController::InputData;

    StateLines lines_;
};

}  // namespace Vexo
