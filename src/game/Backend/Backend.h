#pragma once

#include <functional>
#include <string>

#include "engine/async/Task.h"

namespace Vexo {

// The backend facade: every call answers a bool task and never throws to its caller.
//
// Stand-in: no request is sent. Each call is recorded and answers false, as an unreachable
// backend would, and has no other effect. The log-ins keep their rules on what needs no call:
// without a Facebook token the Facebook log-in succeeds at once, without an Apple id the Apple
// log-in fails at once.
class Backend {
public:
    using Progress = std::function<void(float)>;

    static Task<bool> LoginWithFacebookIdAsync(Progress progress = {}, CancellationToken token = {});
    static Task<bool> LoginWithAppleIdAsync(Progress progress = {}, CancellationToken token = {});
    static Task<bool> LoginWithDeviceIdAsync(Progress progress = {}, CancellationToken token = {});

    // The progress sync with a sync-error flag on failure. While the start-up's log-ins are
    // under way it waits for them, so that a sync never goes out under the wrong player.
    static Task<bool> SyncProgressAsync(Progress progress = {}, CancellationToken token = {});
    static Task<bool> SyncProgressAsync(bool isFirstSync, bool isInitialSync, bool showWarning,
                                        Progress progress, CancellationToken token);

    static Task<bool> GetCrosspomoAsync(Progress progress = {}, CancellationToken token = {});
    static Task<bool> GetAdSettingsAsync(Progress progress = {}, CancellationToken token = {});
    static Task<bool> GetGlobalConfigAsync(Progress progress = {}, CancellationToken token = {});

    // One part of the loading log.
    static Task<bool> SendLogAsync(int logId, int logPart, std::string text);

    // The start-up's log-ins begin and end; the short sync waits in between.
    static void BeginLogins();
    static void EndLogins();
    static bool AreLoginsPending();

    // What the stand-in has been asked, for tests.
    static int SyncProgressCalls();
    // Calls that would have reached the backend: log-ins with credentials, syncs, fetches.
    static int BackendCalls();
    static void ResetCalls();
};

}  // namespace Vexo
