/*
 * Passes backend operations to their controllers, and adds the coordination that log-ins and syncs
 * need. The start-up brackets its log-ins with BeginLogins and EndLogins; while the count between
 * them is above zero, the short progress sync holds back, whereas the longer overloads go out at
 * once. Callers that met a 401 come together in ReloginAfter401Async, which shares one device
 * log-in among them. The counters are plain process-wide variables without locks, so these calls
 * belong on one thread.
 */
#include "game/Backend/Backend.h"

#include "engine/async/Scheduler.h"
#include "game/Backend/DeleteAccount.h"
#include "game/Backend/GetAdSettings.h"
#include "game/Backend/GetCrosspromo.h"
#include "game/Backend/GetGlobalSettings.h"
#include "game/Backend/GetPromos.h"
#include "game/Backend/GetRating.h"
#include "game/Backend/LoginWithApple.h"
#include "game/Backend/LoginWithDeviceId.h"
#include "game/Backend/LoginWithFacebook.h"
#include "game/Backend/Request.h"
#include "game/Backend/SendLoadingLog.h"
#include "game/Backend/SyncProgress.h"
#include "game/Backend/UpdateContent.h"

namespace Vexo {

namespace {

int syncProgressCalls = 0;
int pendingLogins = 0;

bool NoLoginsPending() {
    return pendingLogins == 0;
}

// Calls the longest overload, not the short one, so that the pending count isn't tested a second
// time once the wait has ended. The flags match the short overload's direct path.
Task<bool> SyncAfterLogins(Progress progress, CancellationToken token) {
    auto logins = Async::WaitUntil(NoLoginsPending, token);
    co_await logins;
    auto sync = Backend::SyncProgressAsync(false, false, true, std::move(progress), token);
    co_return co_await sync;
}

// The device log-in that the 401s under way share.
Task<bool>& RunningRelogin() {
    // Kept after it completes, so a completed task here means that no log-in is running. The first
    // call relies on a default-constructed task reading as completed too.
    static Task<bool> relogin;
    return relogin;
}
// Counts a log-in that answered false as well, since the callback looks at no result. Compare it
// for change, not size: ResetCalls leaves it alone.
int finishedRelogins = 0;

}  // namespace

Task<bool> Backend::LoginWithDeviceIdAsync(Progress progress, CancellationToken token) {
    return LoginWithDeviceId::StartAsync(std::move(progress), std::move(token));
}

Task<bool> Backend::LoginWithFacebookIdAsync(Progress progress, CancellationToken token) {
    return LoginWithFacebook::StartAsync(std::move(progress), std::move(token));
}

Task<bool> Backend::LoginWithAppleIdAsync(Progress progress, CancellationToken token) {
    return LoginWithApple::StartAsync(std::move(progress), std::move(token));
}

int Backend::FinishedRelogins() {
    return finishedRelogins;
}

Task<void> Backend::ReloginAfter401Async(CancellationToken token, std::optional<int> finishedWhenSent) {
    auto& running = RunningRelogin();
    // Example: a request notes 3 before it goes out, a log-in then finishes and makes the count 4,
    // and only then the 401 arrives: 3 differs from 4, so no log-in starts. While one is running,
    // the caller joins it whatever count it brought.
    if (running.IsCompleted() && finishedWhenSent && *finishedWhenSent != finishedRelogins) co_return;
    if (running.IsCompleted()) {
        // Started on no caller's token: one caller giving up must not end the others' log-in.
        running = LoginWithDeviceIdAsync({}, CancellationToken::None());
        running.OnCompleted([] { ++finishedRelogins; });
    }
    // The wait holds its own handle, because `running` refers to the shared slot, which a later
    // 401 may fill with a newer log-in while this caller still waits.
    Task<bool> relogin = running;
    if (relogin.IsCompleted()) co_return;
    auto wait = Async::WaitUntil([relogin] { return relogin.IsCompleted(); }, token);
    co_await wait;
}

Task<bool> Backend::SyncProgressAsync(Progress progress, CancellationToken token) {
    if (!NoLoginsPending()) return SyncAfterLogins(std::move(progress), std::move(token));
    return SyncProgressAsync(false, false, true, std::move(progress), std::move(token));
}

// The second flag here is showWarning; in the longer overload that place belongs to isInitialSync,
// so adding or dropping a flag changes what its neighbour means.
Task<bool> Backend::SyncProgressAsync(bool isFirstSync, bool showWarning, Progress progress,
                                      CancellationToken token) {
    return SyncProgressAsync(isFirstSync, false, showWarning, std::move(progress), std::move(token));
}

Task<bool> Backend::SyncProgressAsync(bool isFirstSync, bool isInitialSync, bool showWarning,
                                      Progress progress, CancellationToken token) {
    // The other overloads end here, so a sync counts once, and one held back for log-ins counts
    // only after its wait.
    ++syncProgressCalls;
    return SyncProgress::StartAsync(
        SyncProgressInputData{isFirstSync, isInitialSync, showWarning, std::move(progress)},
        std::move(token));
}

Task<bool> Backend::GetPromosAsync(Progress progress, CancellationToken token) {
    return GetPromos::StartAsync(std::move(progress), std::move(token));
}

Task<bool> Backend::GetAdSettingsAsync(Progress progress, CancellationToken token) {
    return GetAdSettings::StartAsync(std::move(progress), std::move(token));
}

Task<bool> Backend::GetGlobalConfigAsync(Progress progress, CancellationToken token) {
    return GetGlobalSettings::StartAsync(std::move(progress), std::move(token));
}

Task<RatingResultData> Backend::GetRatingAsync(RatingInputData input, CancellationToken token) {
    return GetRating::StartAsync(std::move(input), std::move(token));
}

Task<bool> Backend::DeleteAccountAppleAsync(Progress progress, CancellationToken token) {
    return DeleteAccountApple::StartAsync(std::move(progress), std::move(token));
}

Task<bool> Backend::DeleteAccountFullAsync(Progress progress, CancellationToken token) {
    return DeleteAccountFull::StartAsync(std::move(progress), std::move(token));
}

Task<UpdateContentResult> Backend::UpdateContentAsync(Progress progress, CancellationToken token) {
    auto run = UpdateContent::StartAsync(std::move(progress), std::move(token));
    const UpdateContentResult result = co_await run;
    // A run that was cancelled or threw answers the enum's default, which reads as Success;
    // only a run that applied the content leaves Success on the controller.
    if (result == UpdateContentResult::Success && UpdateContent::GetOrCreate().Result() != result) {
        co_return UpdateContentResult::DownloadFailure;
    }
    co_return result;
}

Task<bool> Backend::GetCrosspomoAsync(Progress progress, CancellationToken token) {
    return GetCrosspromo::StartAsync(std::move(progress), std::move(token));
}

Task<bool> Backend::SendLoadingLogAsync(LogMessage message, CancellationToken token) {
    return SendLoadingLog::StartAsync(std::move(message), std::move(token));
}

void Backend::BeginLogins() {
    ++pendingLogins;
}
void Backend::EndLogins() {
    // Stays at zero when ResetCalls ran between a begin and its end: at -1 NoLoginsPending would
    // be false, and short syncs would wait with no log-in under way.
    if (pendingLogins > 0) --pendingLogins;
}
bool Backend::AreLoginsPending() {
    return !NoLoginsPending();
}

int Backend::SyncProgressCalls() {
    return syncProgressCalls;
}
int Backend::BackendCalls() {
    return Request::Calls();
}

void Backend::ResetCalls() {
    syncProgressCalls = 0;
    pendingLogins = 0;
    Request::ResetCalls();
}

}  // namespace Vexo
