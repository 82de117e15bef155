/*
 * Supplies the host lines of the third tutorial level. Each line is built afresh on request, and a
 * query without a line for this level answers std::nullopt.
 */
#include "game/Gameplay/Tutorial/Step1Level3State.h"

#include "game/Framework/Localization/ILocalizationService.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Models/LevelSharedData.h"

namespace Vexo {

Step1Level3State::Step1Level3State()
    : Step1Level3State(Services::GetService<ILocalizationService>(), SharedData::Get<LevelSharedData>()) {}

// The record arrives as a shared_ptr but is kept as a weak_ptr, so the share held by the parameter
// ends with the construction.
Step1Level3State::Step1Level3State(std::shared_ptr<ILocalizationService> localization,
                                   std::shared_ptr<LevelSharedData> levelSharedData)
    : lines_(std::move(localization)), levelSharedData_(std::move(levelSharedData)) {}

IStep1State::Line Step1Level3State::IntroPopupInput() const {
    return lines_.Step1Intro(levelSharedData_.lock().get());
}

IStep1State::Line Step1Level3State::PreFirstQuestionPopupInput() const {
    return std::nullopt;
}

// The letter is ignored: the text is the same whatever the first answer is.
IStep1State::Line Step1Level3State::FirstQuestionPopupInput(const std::string&) const {
    return InputData(lines_.Text("LEVEL_3_FTU_1"));
}

std::vector<HostSpeechPopUpController::InputData> Step1Level3State::StateSpecificPopupInputs() const {
    // Position matters to a caller that indexes: 0 is LEVEL_3_FTU_2, 1 is LEVEL_3_FTU_5 and 2 is
    // LEVEL_3_FTU_6.
    return {InputData(lines_.Text("LEVEL_3_FTU_2")), InputData(lines_.Text("LEVEL_3_FTU_5")),
            InputData(lines_.Text("LEVEL_3_FTU_6"))};
}

IStep1State::Line Step1Level3State::StartVexoModePopupInput() const {
    return std::nullopt;
}

IStep1State::Line Step1Level3State::EnterWordExplanationPopupInput() const {
    // Two lines in one result, the second nested in the first. The "11" is a literal, not a value
    // read from the level record.
    return InputData(lines_.Text("LEVEL_3_FTU_3", "11"), InputData(lines_.Text("LEVEL_3_FTU_4"), 1.3f));
}

IStep1State::Line Step1Level3State::GetEnterWordCorrectAnswerPopupInput(const std::string&) const {
    return std::nullopt;
}

}  // namespace Vexo
