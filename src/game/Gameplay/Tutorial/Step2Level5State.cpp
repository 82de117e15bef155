/*
 * Supplies the host lines of step 2 in the fifth tutorial level. All five queries yield a line,
 * and the intro also weaves in the theme of the grid, read from the shared record when asked.
 */
#include "game/Gameplay/Tutorial/Step2Level5State.h"

#include "game/Framework/Localization/ILocalizationService.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Models/Grid.h"
#include "game/Models/LevelSharedData.h"

namespace Vexo {

Step2Level5State::Step2Level5State()
    : Step2Level5State(Services::GetService<ILocalizationService>(), SharedData::Get<LevelSharedData>()) {}

Step2Level5State::Step2Level5State(std::shared_ptr<ILocalizationService> localization,
                                   std::shared_ptr<LevelSharedData> levelSharedData)
    : lines_(std::move(localization)), levelSharedData_(std::move(levelSharedData)) {}

std::string Step2Level5State::Theme() const {
    // The local shared_ptr keeps the record alive while its grid is read.
    const auto level = levelSharedData_.lock();
    // A record that is gone or has no grid yet gives an empty theme, so the intro is still built,
    // with an empty argument.
    return level && level->CurrentGrid ? level->CurrentGrid->Theme() : std::string();
}

IStep2State::Line Step2Level5State::PreLetterSelectPopupInput() const {
    return InputData(lines_.Text("LEVEL_5_FTU_INTRO"));
}

IStep2State::Line Step2Level5State::LetterSelectExplanationPopupInput() const {
    return InputData(lines_.Text("LEVEL_5_FTU_1"));
}

IStep2State::Line Step2Level5State::IntroPopupInput() const {
    // LEVEL_5_FTU_3 is nested in LEVEL_5_FTU_2, so both travel as one result; only the nested line
    // takes the theme.
    return InputData(lines_.Text("LEVEL_5_FTU_2"), InputData(lines_.Text("LEVEL_5_FTU_3", Theme())));
}

IStep2State::Line Step2Level5State::PreStartTimerPopupInput(const std::string& seconds) const {
    return InputData(lines_.Text("LEVEL_5_FTU_4", seconds));
}

IStep2State::Line Step2Level5State::EnterWordExplanationPopupInput() const {
    return InputData(lines_.Text("LEVEL_5_FTU_5"));
}

}  // namespace Vexo
