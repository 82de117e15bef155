#pragma once

#include <memory>
#include <string_view>

#include "engine/async/Progress.h"
#include "engine/core/Event.h"
#include "game/Backend/Backend.h"
#include "game/Backend/Endpoints/Saves/SyncData.h"
#include "game/Framework/Controller/Controller.h"

namespace Vexo {

class GameState;
class IConfigProvider;
class IGameStateProvider;

struct SyncProgressInputData {
    // Sent as first_sync; a later sync also tells the sign-in reminder that progress was made.
    bool isFirstSync = false;
    // The start-up of a state never marked as started: decides a new player's starting stock.
    bool isInitialSync = false;
    // A failure raises the once-per-run sync-error flag.
    bool showWarning = false;
    Progress progress;
};

// The progress sync: posts the saved bonus counts, level results and achievements, and merges
// the backend's answer into the saved state (its counts replace the local ones, level results
// keep the better value of both sides, achievements are united), then raises OnSuccess. A 401
// that survives the HTTP layer's repeat gets one more log-in and post. Counts spent or earned
// while the post was under way are kept on top of the answer.
class SyncProgress final : public Controller<SyncProgress, bool, SyncProgressInputData> {
public:
    using InputData = SyncProgressInputData;
    static constexpr std::string_view endpoint = "api/profile/sync-progress";

    // Raised after a successful sync was merged and saved.
    static inline Engine::Event<> OnSuccess;
    // Raised when a sync that is not a first sync starts: progress is being reported. The
    // sign-in reminder's record listens.
    static inline Engine::Event<> OnProgressReported;

    // True while any sync runs; a run that is cancelled or fails clears its part too.
    static bool IsRunning() { return running_ > 0; }

    Task<void> RunAsync(CancellationToken token) override;

    // The answer's counts plus what changed locally since `sent` was taken from the state.
    static void KeepChangesInFlight(SyncData& received, const SyncData& sent, const SyncData& now);
    // A new player's seed: the initial state's record, each count raised to the local one.
    static SyncData InitialRecord(GameState& initial, const SyncData& local);

private:
    class RunningScope;

    static Task<SyncData> InitialAsync(std::shared_ptr<GameState> state);

    static inline int running_ = 0;
};

}  // namespace Vexo
