#include "game/Models/Level.h"

#include "engine/text/Parse.h"

namespace Vexo {

int Level::LevelNum() const {
    const auto underscore = Id.rfind('_');
    const std::string_view number =
        underscore == std::string::npos ? std::string_view(Id) : std::string_view(Id).substr(underscore + 1);
    return Engine::TryParseInt(number).value_or(0);
}

LevelType Level::GetLevelType() const {
    if (Type == Step1) return LevelType::Step1;
    if (Type == Step2) return LevelType::Step2;
    if (Type == Mission) return LevelType::Mission;
    return LevelType::Unknown;
}

}  // namespace Vexo
