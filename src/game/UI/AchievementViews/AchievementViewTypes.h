#pragma once

namespace Vexo {

// Makes the achievements banner, the list popup and its rows known to the view-template loader.
void RegisterAchievementViewTypes();

}  // namespace Vexo
