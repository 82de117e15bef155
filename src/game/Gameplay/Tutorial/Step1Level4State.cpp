/*
 * Supplies the host lines of the fourth tutorial level. Its lines come from the intro, the
 * state-specific list and the word-entry explanation; the remaining queries answer std::nullopt.
 */
#include "game/Gameplay/Tutorial/Step1Level4State.h"

#include "game/Framework/Localization/ILocalizationService.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Models/LevelSharedData.h"

namespace Vexo {

Step1Level4State::Step1Level4State()
    : Step1Level4State(Services::GetService<ILocalizationService>(), SharedData::Get<LevelSharedData>()) {}

Step1Level4State::Step1Level4State(std::shared_ptr<ILocalizationService> localization,
                                   std::shared_ptr<LevelSharedData> levelSharedData)
    : lines_(std::move(localization)), levelSharedData_(std::move(levelSharedData)) {}

IStep1State::Line Step1Level4State::IntroPopupInput() const {
    // The record is locked anew on each call, so the intro is built from what it holds at that
    // moment and not at construction.
    return lines_.Step1Intro(levelSharedData_.lock().get());
}

IStep1State::Line Step1Level4State::PreFirstQuestionPopupInput() const {
    return std::nullopt;
}

IStep1State::Line Step1Level4State::FirstQuestionPopupInput(const std::string&) const {
    return std::nullopt;
}

std::vector<HostSpeechPopUpController::InputData> Step1Level4State::StateSpecificPopupInputs() const {
    // The list skips LEVEL_4_FTU_3, which EnterWordExplanationPopupInput returns instead. Index 2
    // is therefore LEVEL_4_FTU_4, and inserting a key in the middle would shift it.
    return {InputData(lines_.Text("LEVEL_4_FTU_1")), InputData(lines_.Text("LEVEL_4_FTU_2")),
            InputData(lines_.Text("LEVEL_4_FTU_4"))};
}

IStep1State::Line Step1Level4State::StartVexoModePopupInput() const {
    return std::nullopt;
}

IStep1State::Line Step1Level4State::EnterWordExplanationPopupInput() const {
    return InputData(lines_.Text("LEVEL_4_FTU_3"));
}

IStep1State::Line Step1Level4State::GetEnterWordCorrectAnswerPopupInput(const std::string&) const {
    return std::nullopt;
}

}  // namespace Vexo
