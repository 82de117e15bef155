#pragma once

#include "game/Framework/Controller/Controller.h"

namespace Vexo {

// The popup at the end of a level: stars, result text and score, then back to the map.
//
// Stand-in: shows nothing. A run is counted and ends at once, as a player closing the popup;
// the result it would show is already saved by its caller. Like the popup, every opening
// starts a content check while one is owed.
class LevelEndPopUp final : public Controller<LevelEndPopUp> {
public:
    // Set when the player ignored a failed content check; cleared by a check that brought the
    // content up to date. False at launch.
    static inline bool MustRunContentCheck = false;

    Task<void> RunAsync(CancellationToken token) override;

    int Runs = 0;
};

}  // namespace Vexo
