#pragma once

#include <memory>
#include <string_view>

#include "game/Framework/Controller/Controller.h"

namespace Vexo {

struct Level;
class AppConfig;

// The popup at the end of a level: its stars, result text and score, the friends ranking for
// a signed-in player, and the choices replay, close (back to the map), rules and sign-in.
// Closing after a won last level of the content looks for new content first and, when none
// came, shows the end-of-game popup.
class LevelEndPopUp final : public Controller<LevelEndPopUp> {
public:
    static constexpr std::string_view TypeName = "LevelEndPopUp";
    // The longest wait, in real seconds, for the content check after the last level; a check
    // that has not ended by then counts as one that brought nothing.
    static constexpr double ContentCheckWaitSeconds = 30.0;

    // Set when the player put a content update off; while it is set, every opening of the
    // popup starts a content check. False at launch.
    static inline bool MustRunContentCheck = false;

    Task<void> RunAsync(CancellationToken token) override;

    // Whether `level` is the last level of the last world of the catalogue.
    static bool IsLastLevel(AppConfig& config, const std::shared_ptr<Level>& level);

private:
    static Task<void> EndOfContentAsync();
};

}  // namespace Vexo
