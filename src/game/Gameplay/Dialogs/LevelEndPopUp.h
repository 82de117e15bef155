#pragma once

#include "game/Framework/Controller/Controller.h"

namespace Vexo {

// The popup at the end of a level: stars, result text and score, then back to the map.
//
// Stand-in: shows nothing. A run is counted and ends at once, as a player closing the popup;
// the result it would show is already saved by its caller.
class LevelEndPopUp final : public Controller<LevelEndPopUp> {
public:
    Task<void> RunAsync(CancellationToken token) override {
        token.ThrowIfCancellationRequested();
        ++Runs;
        return Task<void>::CompletedTask();
    }

    int Runs = 0;
};

}  // namespace Vexo
