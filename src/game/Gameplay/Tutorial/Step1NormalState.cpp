/*
 * Serves step 1 of levels played without a tutorial: the intro is the one query that can yield a
 * line. TutorialStates also installs it as the default before it looks for a tutorial state.
 */
#include "game/Gameplay/Tutorial/Step1NormalState.h"

#include "game/Framework/Localization/ILocalizationService.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Models/LevelSharedData.h"

namespace Vexo {

Step1NormalState::Step1NormalState()
    : Step1NormalState(Services::GetService<ILocalizationService>(), SharedData::Get<LevelSharedData>()) {}

Step1NormalState::Step1NormalState(std::shared_ptr<ILocalizationService> localization,
                                   std::shared_ptr<LevelSharedData> levelSharedData)
    : lines_(std::move(localization)), levelSharedData_(std::move(levelSharedData)) {}

IStep1State::Line Step1NormalState::IntroPopupInput() const {
    // Same shared intro as in tutorial levels 2 to 4, so a change in Step1Intro reaches them all.
    return lines_.Step1Intro(levelSharedData_.lock().get());
}

IStep1State::Line Step1NormalState::PreFirstQuestionPopupInput() const {
    return std::nullopt;
}

IStep1State::Line Step1NormalState::FirstQuestionPopupInput(const std::string&) const {
    return std::nullopt;
}

std::vector<HostSpeechPopUpController::InputData> Step1NormalState::StateSpecificPopupInputs() const {
    // Empty, where level 2 returns one entry and levels 3 and 4 return three; a caller must not
    // index into it without knowing which state is installed.
    return {};
}

IStep1State::Line Step1NormalState::StartVexoModePopupInput() const {
    return std::nullopt;
}

IStep1State::Line Step1NormalState::EnterWordExplanationPopupInput() const {
    return std::nullopt;
}

IStep1State::Line Step1NormalState::GetEnterWordCorrectAnswerPopupInput(const std::string&) const {
    return std::nullopt;
}

}  // namespace Vexo
