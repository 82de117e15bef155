#include "game/UI/Modules/AchievementsModule.h"

namespace Vexo {

void AchievementsModule::ShowBanner(const std::shared_ptr<Achievement>& achievement) {
    requested_.push_back(achievement);
}

}  // namespace Vexo
