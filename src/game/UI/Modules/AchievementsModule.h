#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "game/Models/AchievementType.h"

namespace Vexo {

struct Achievement;
class GameState;

// The player's achievements: counts the reports of play into the saved state and shows a
// banner over every screen for each achievement reached, one at a time, in the order they
// were reached. One for the whole run (SharedData).
class AchievementsModule : public std::enable_shared_from_this<AchievementsModule> {
public:
    static constexpr std::string_view Name = "AchievementsModule";

    // The catalogue's achievements, in catalogue order.
    std::vector<std::shared_ptr<Achievement>> GetAllAchievements() const;
    std::vector<std::shared_ptr<Achievement>> GetAchievementsByType(AchievementType type) const;
    static bool IsAchieved(std::string_view id, const GameState& state);
    std::vector<std::shared_ptr<Achievement>> GetUnAchivedAchivementsByType(AchievementType type,
                                                                            const GameState& state) const;

    // Not awaited: in one change of the state, one step for every achievement of the type not
    // achieved yet (a date achievement only on a day inside its window).
    void ReportProgress(AchievementType type);
    Task<void> ReportProgressAsync(AchievementType type);
    // The same selection, each set to `newProgress` instead (the debug panel's).
    void ReportProgress(AchievementType type, int newProgress);
    Task<void> ReportProgressAsync(AchievementType type, int newProgress);

    // Shows the banner now, or after those already waiting; none shows nothing.
    void ShowBanner(const std::shared_ptr<Achievement>& achievement);
    // Spawns and plays one banner; the next waiting one follows once it is gone.
    Task<void> ShowBannerAsync(std::shared_ptr<Achievement> achievement);

    bool IsBannerShowing() const { return isBannerShowing_; }
    std::size_t WaitingBanners() const { return bannersQueue_ ? bannersQueue_->size() : 0; }

private:
    Task<void> ReportAsync(AchievementType type, std::optional<int> newProgress);
    static Task<void> ShowBannerRoutine(std::shared_ptr<AchievementsModule> self,
                                        std::shared_ptr<Achievement> achievement);
    // The banner on screen is gone (or never came): the next one, or the flag clears.
    void ShowNext();

    std::optional<std::deque<std::shared_ptr<Achievement>>> bannersQueue_;
    bool isBannerShowing_ = false;
};

}  // namespace Vexo
