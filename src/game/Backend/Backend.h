#pragma once

#include <functional>

#include "engine/async/Task.h"

namespace Vexo {

// The backend facade: every call answers a bool task and never throws to its caller.
//
// Stand-in: the HTTP layer and the endpoint controllers are built by a later issue. Until
// then each call is recorded and answers false, as an unreachable backend would, and has no
// other effect.
class Backend {
public:
    using Progress = std::function<void(float)>;

    // The progress sync with a sync-error flag on failure.
    static Task<bool> SyncProgressAsync(Progress progress = {}, CancellationToken token = {});
    static Task<bool> SyncProgressAsync(bool isFirstSync, bool isInitialSync, bool showWarning,
                                        Progress progress, CancellationToken token);

    // What the stand-in has been asked, for tests.
    static int SyncProgressCalls();
    static void ResetCalls();
};

}  // namespace Vexo
