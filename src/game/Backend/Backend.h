#pragma once

#include <optional>
#include <string>

#include "engine/async/Progress.h"
#include "engine/async/Task.h"
#include "game/Backend/Endpoints/Logs/LogMessage.h"
#include "game/Backend/Endpoints/Rating/RatingData.h"
#include "game/Backend/UpdateContentResult.h"

namespace Vexo {

// The one entry through which the game talks to its backend: one operation per call, each
// starting its endpoint controller through the controller runner and answering the
// controller's Result. No operation throws to its caller; a run that fails, or is cancelled
// (also by a newer start of the same operation), answers the default result.
class Backend {
public:
    static Task<bool> LoginWithDeviceIdAsync(Progress progress = {}, CancellationToken token = {});
    // True also without a Facebook session: there is nothing to attach then.
    static Task<bool> LoginWithFacebookIdAsync(Progress progress = {}, CancellationToken token = {});
    // False without an Apple sign-in.
    static Task<bool> LoginWithAppleIdAsync(Progress progress = {}, CancellationToken token = {});

    // The device log-in that answers a 401. While one runs, later callers wait for it instead
    // of starting (and so cancelling) another; each wait ends with its caller's token. A call
    // that names the log-ins finished before its request went out (`finishedWhenSent`) does
    // not log in again when one has finished since: its 401 came from the session before it.
    static Task<void> ReloginAfter401Async(CancellationToken token, std::optional<int> finishedWhenSent = {});
    // How many of those log-ins have finished.
    static int FinishedRelogins();

    // The progress sync after a change: warns on failure. While the start-up's log-ins are
    // under way it waits for them, so that a sync never goes out under the wrong player.
    static Task<bool> SyncProgressAsync(Progress progress = {}, CancellationToken token = {});
    static Task<bool> SyncProgressAsync(bool isFirstSync, bool showWarning, Progress progress,
                                        CancellationToken token);
    static Task<bool> SyncProgressAsync(bool isFirstSync, bool isInitialSync, bool showWarning,
                                        Progress progress, CancellationToken token);

    static Task<bool> GetPromosAsync(Progress progress = {}, CancellationToken token = {});
    static Task<bool> GetAdSettingsAsync(Progress progress = {}, CancellationToken token = {});
    static Task<bool> GetGlobalConfigAsync(Progress progress = {}, CancellationToken token = {});
    static Task<RatingResultData> GetRatingAsync(RatingInputData input, CancellationToken token = {});
    static Task<bool> DeleteAccountAppleAsync(Progress progress = {}, CancellationToken token = {});
    static Task<bool> DeleteAccountFullAsync(Progress progress = {}, CancellationToken token = {});

    // Downloads, unpacks and applies the content published since the last merged update.
    static Task<UpdateContentResult> UpdateContentAsync(Progress progress = {}, CancellationToken token = {});
    // Downloads the cross-promotion package into CrosspromoData.
    static Task<bool> GetCrosspomoAsync(Progress progress = {}, CancellationToken token = {});
    // Uploads one part of the loading log: true when the backend took it.
    static Task<bool> SendLoadingLogAsync(LogMessage message, CancellationToken token = {});

    // The start-up's log-ins begin and end; the short sync waits in between.
    static void BeginLogins();
    static void EndLogins();
    static bool AreLoginsPending();

    // What the facade has been asked, for tests.
    static int SyncProgressCalls();
    // Calls that went, or would have gone, to the backend.
    static int BackendCalls();
    static void ResetCalls();
};

}  // namespace Vexo
