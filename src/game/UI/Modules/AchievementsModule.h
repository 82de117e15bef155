#pragma once

#include <memory>
#include <vector>

namespace Vexo {

struct Achievement;

// The achievement banner shown over every screen.
//
// Stand-in: no banner is drawn; each request is only recorded, in order, so the game state's
// rules can be followed.
class AchievementsModule {
public:
    // Shows the banner of `achievement` without waiting; none shows nothing.
    void ShowBanner(const std::shared_ptr<Achievement>& achievement);

    const std::vector<std::shared_ptr<Achievement>>& RequestedBanners() const { return requested_; }

private:
    std::vector<std::shared_ptr<Achievement>> requested_;
};

}  // namespace Vexo
