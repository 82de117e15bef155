/*
 * Pairs the popup queries of the second tutorial level with localisation keys. Texts are looked up
 * when a query is made, not at construction. The key numbers do not follow the order of the
 * methods.
 */
#include "game/Gameplay/Tutorial/Step1Level2State.h"

#include "game/Framework/Localization/ILocalizationService.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Models/LevelSharedData.h"

namespace Vexo {

// Both lookups run while the object is built, so the service and the record must be available
// before that.
Step1Level2State::Step1Level2State()
    : Step1Level2State(Services::GetService<ILocalizationService>(), SharedData::Get<LevelSharedData>()) {}

Step1Level2State::Step1Level2State(std::shared_ptr<ILocalizationService> localization,
                                   std::shared_ptr<LevelSharedData> levelSharedData)
    : lines_(std::move(localization)), levelSharedData_(std::move(levelSharedData)) {}

IStep1State::Line Step1Level2State::IntroPopupInput() const {
    // The temporary from lock() lives until this statement ends, so the raw pointer stays valid
    // throughout Step1Intro; once the record is gone, the pointer passed is null.
    return lines_.Step1Intro(levelSharedData_.lock().get());
}

IStep1State::Line Step1Level2State::PreFirstQuestionPopupInput() const {
    return std::nullopt;
}

IStep1State::Line Step1Level2State::FirstQuestionPopupInput(const std::string&) const {
    return InputData(lines_.Text("LEVEL_2_FTU_1"));
}

std::vector<HostSpeechPopUpController::InputData> Step1Level2State::StateSpecificPopupInputs() const {
    return {InputData(lines_.Text("LEVEL_2_FTU_2"))};
}

IStep1State::Line Step1Level2State::StartVexoModePopupInput() const {
    return InputData(lines_.Text("LEVEL_2_FTU_3"));
}

IStep1State::Line Step1Level2State::EnterWordExplanationPopupInput() const {
    return InputData(lines_.Text("LEVEL_2_FTU_6"));
}

IStep1State::Line Step1Level2State::GetEnterWordCorrectAnswerPopupInput(const std::string& answer) const {
    return InputData(lines_.Text("LEVEL_2_FTU_4", answer), true);
}

}  // namespace Vexo
