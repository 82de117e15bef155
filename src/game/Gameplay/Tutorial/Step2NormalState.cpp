/*
 * Serves step 2 of levels without a tutorial for that step, which includes tutorial levels 1 to 4.
 * Only the intro yields a line; the other queries answer std::nullopt.
 */
#include "game/Gameplay/Tutorial/Step2NormalState.h"

#include "game/Framework/Localization/ILocalizationService.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Models/Grid.h"
#include "game/Models/LevelSharedData.h"

namespace Vexo {

Step2NormalState::Step2NormalState()
    : Step2NormalState(Services::GetService<ILocalizationService>(), SharedData::Get<LevelSharedData>()) {}

Step2NormalState::Step2NormalState(std::shared_ptr<ILocalizationService> localization,
                                   std::shared_ptr<LevelSharedData> levelSharedData)
    : lines_(std::move(localization)), levelSharedData_(std::move(levelSharedData)) {}

std::string Step2NormalState::Theme() const {
    const auto level = levelSharedData_.lock();
    // Read on every call, so a grid put into the record after this state was built is still picked
    // up. Both null checks must come before the access to the grid.
    return level && level->CurrentGrid ? level->CurrentGrid->Theme() : std::string();
}

IStep2State::Line Step2NormalState::PreLetterSelectPopupInput() const {
    return std::nullopt;
}

IStep2State::Line Step2NormalState::LetterSelectExplanationPopupInput() const {
    return std::nullopt;
}

IStep2State::Line Step2NormalState::IntroPopupInput() const {
    // The theme goes into the first line and the second is nested in it. That second key has a
    // STEP1 prefix although it is used in step 2, so renaming it affects this state too.
    return InputData(lines_.Text("STEP2_INTRO", Theme()), InputData(lines_.Text("STEP1_GO"), 1.3f));
}

IStep2State::Line Step2NormalState::PreStartTimerPopupInput(const std::string&) const {
    return std::nullopt;
}

IStep2State::Line Step2NormalState::EnterWordExplanationPopupInput() const {
    return std::nullopt;
}

}  // namespace Vexo
