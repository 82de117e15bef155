#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/Gameplay/Dialogs/HostSpeechPopUpController.h"

namespace Vexo {

class ILocalizationService;
struct LevelSharedData;

// Builds the host lines of the step states from the texts of their keys.
class StateLines {
public:
    using InputData = HostSpeechPopUpController::InputData;

    explicit StateLines(std::shared_ptr<ILocalizationService> localization);

    std::string Text(std::string_view key) const;
    // The key's text with "_VAL_" replaced by `value`.
    std::string Text(std::string_view key, std::string_view value) const;

    // "STEP1_INTRO" with the current level's number (0 without a level), then "STEP1_GO" for 1.3 s.
    InputData Step1Intro(const LevelSharedData* level) const;

private:
    std::shared_ptr<ILocalizationService> localization_;
};

}  // namespace Vexo
