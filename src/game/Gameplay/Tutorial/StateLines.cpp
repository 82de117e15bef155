/*
 * Turns localization keys into host lines, filling in a value where the text has a placeholder.
 */
#include "game/Gameplay/Tutorial/StateLines.h"

#include "game/Framework/Localization/ILocalizationService.h"
#include "game/Models/Level.h"
#include "game/Models/LevelSharedData.h"

namespace Vexo {

StateLines::StateLines(std::shared_ptr<ILocalizationService> localization)
    : localization_(std::move(localization)) {}

std::string StateLines::Text(std::string_view key) const {
    return localization_->GetText(key);
}

std::string StateLines::Text(std::string_view key, std::string_view value) const {
    constexpr std::string_view placeholder = "_VAL_";
    std::string text = Text(key);
    // The search resumes behind the inserted value, so a value that itself contains the
    // placeholder cannot make the loop endless.
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

StateLines::InputData StateLines::Step1Intro(const LevelSharedData* level) const {
    // On level 3 the intro is filled with "3"; a missing level gives "0".
    const int number = level && level->CurrentLevel ? level->CurrentLevel->LevelNum() : 0;
    return InputData(Text("STEP1_INTRO", std::to_string(number)), InputData(Text("STEP1_GO"), 1.3f));
}

}  // namespace Vexo
