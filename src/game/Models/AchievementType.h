#pragma once

namespace Vexo {

// The member names are the texts an achievement's Type holds (lower case as authored).
enum class AchievementType {
    Unknown = 0,
    partie = 1,
    vexo = 2,
    mot = 3,
    bonusBomb = 4,
    bonusLetter = 5,
    bonusDefinition = 6,
    date = 7,
};

}  // namespace Vexo
