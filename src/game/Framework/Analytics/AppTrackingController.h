#pragma once

#include "game/Framework/Controller/Controller.h"

namespace Vexo {

// The tracking-consent step that push, analytics and ads wait for. Without a system tracking
// prompt the answer is true at once and nothing is stored. With one, the first launch shows
// the game's AppTrackingView, then (after a yes) the system prompt; the step records that it
// ran and whether the player refused, and later launches answer from that record.
class AppTrackingController final : public Controller<AppTrackingController, bool> {
public:
    Task<void> RunAsync(CancellationToken token) override;

    // The launch's one answer: the first caller starts the step, every caller shares its
    // answer. A step that fails answers false.
    static Task<bool> AnswerAsync();
    // Forgets the launch's answer (a new launch, in tests).
    static void Reset();
};

}  // namespace Vexo
