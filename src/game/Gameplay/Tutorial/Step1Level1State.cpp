/*
 * Supplies the host lines of the first step-1 level, each built from its text key when asked for.
 * A line passed with a value has it put in place of the placeholder by StateLines.
 */
#include "game/Gameplay/Tutorial/Step1Level1State.h"

#include "game/Framework/Localization/ILocalizationService.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Models/LevelSharedData.h"

namespace Vexo {

Step1Level1State::Step1Level1State() : Step1Level1State(Services::GetService<ILocalizationService>()) {}

Step1Level1State::Step1Level1State(std::shared_ptr<ILocalizationService> localization)
    : lines_(std::move(localization)) {}

IStep1State::Line Step1Level1State::IntroPopupInput() const {
    return InputData(lines_.Text("LEVEL_1_FTU_INTRO"));
}

IStep1State::Line Step1Level1State::PreFirstQuestionPopupInput() const {
    return InputData(lines_.Text("LEVEL_1_FTU_1"));
}

IStep1State::Line Step1Level1State::FirstQuestionPopupInput(const std::string& letter) const {
    return InputData(lines_.Text("LEVEL_1_FTU_2", letter));
}

std::vector<HostSpeechPopUpController::InputData> Step1Level1State::StateSpecificPopupInputs() const {
    // Read by position, so the order matters: in the level 1 word entry, entry 1 is said after a
    // word while others stay locked, and entry 2 after the last one.
    return {InputData(lines_.Text("LEVEL_1_FTU_3")), InputData(lines_.Text("LEVEL_1_FTU_7")),
            InputData(lines_.Text("LEVEL_1_FTU_8"), true)};
}

IStep1State::Line Step1Level1State::StartVexoModePopupInput() const {
    // No line here, so the bubble is skipped.
    return std::nullopt;
}

IStep1State::Line Step1Level1State::EnterWordExplanationPopupInput() const {
    return InputData(lines_.Text("LEVEL_1_FTU_5"));
}

IStep1State::Line Step1Level1State::GetEnterWordCorrectAnswerPopupInput(const std::string& answer) const {
    return InputData(lines_.Text("LEVEL_1_FTU_6", answer), true);
}

}  // namespace Vexo
