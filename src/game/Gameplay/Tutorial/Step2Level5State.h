#pragma once

#include <memory>
#include <string_view>

#include "game/Gameplay/Tutorial/IStep2State.h"
#include "game/Gameplay/Tutorial/StateLines.h"

namespace Vexo {

class ILocalizationService;
struct LevelSharedData;

// Tutorial level 5: the letter choice and the word finding explained.
class Step2Level5State final : public IStep2State {
public:
    static constexpr std::string_view TextForm = "Vexo.UI.Gameplay.Step2Level5State";

    // Takes the registered localisation and the shared level record.
    Step2Level5State();
    Step2Level5State(std::shared_ptr<ILocalizationService> localization,
                     std::shared_ptr<LevelSharedData> levelSharedData);

    Line PreLetterSelectPopupInput() const override;
    Line LetterSelectExplanationPopupInput() const override;
    Line IntroPopupInput() const override;
    Line PreStartTimerPopupInput(const std::string& seconds) const override;
    Line EnterWordExplanationPopupInput() const override;

    std::string ToString() const override { return std::string(TextForm); }

private:
    using InputData = HostSpeechPopUpController::InputData;

    // The theme of the grid in play.
    std::string Theme() const;

    StateLines lines_;
    // The record holds this state, so the state only looks at it: neither keeps the other alive.
    std::weak_ptr<LevelSharedData> levelSharedData_;
};

}  // namespace Vexo
