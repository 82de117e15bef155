#pragma once

#include <memory>
#include <vector>

#include "game/Models/AchievementType.h"

namespace Vexo {

struct Achievement;

// The achievements of the player and their banner over every screen.
//
// Stand-in: the banner view and its queue are not drawn yet; a banner request is only
// recorded, so the game state's rules can be followed.
class AchievementsModule {
public:
    // Shows the banner of `achievement` without waiting; none shows nothing.
    void ShowBanner(const std::shared_ptr<Achievement>& achievement);

    // Not awaited: in one change of the state, one step of progress for every achievement of
    // the type not achieved yet (a date achievement only inside its dates).
    void ReportProgress(AchievementType type);
    // The same, setting the progress of each to `progress` instead of one step more.
    void ReportProgress(AchievementType type, int progress);

    // The catalogue's achievements of the type, in catalogue order.
    static std::vector<std::shared_ptr<Achievement>> GetAchievementsByType(AchievementType type);

    const std::vector<std::shared_ptr<Achievement>>& RequestedBanners() const { return requested_; }

private:
    std::vector<std::shared_ptr<Achievement>> requested_;
};

}  // namespace Vexo
