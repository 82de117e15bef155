#include "game/Backend/Backend.h"

#include "engine/async/Scheduler.h"

namespace Vexo {

namespace {
int syncProgressCalls = 0;
int backendCalls = 0;
int pendingLogins = 0;

Task<bool> Unreachable(const Progress& progress) {
    ++backendCalls;
    progress.Report(1.0f);
    return Task<bool>::FromResult(false);
}

bool NoLoginsPending() {
    return pendingLogins == 0;
}

Task<bool> SyncAfterLogins(Progress progress, CancellationToken token) {
    co_await Async::WaitUntil(NoLoginsPending, token);
    co_return co_await Backend::SyncProgressAsync(false, false, true, std::move(progress), token);
}
}  // namespace

Task<bool> Backend::LoginWithFacebookIdAsync(Progress progress, CancellationToken) {
    // No Facebook session exists on this platform: nothing to log in with.
    progress.Report(1.0f);
    return Task<bool>::FromResult(true);
}

Task<bool> Backend::LoginWithAppleIdAsync(Progress progress, CancellationToken) {
    // No Apple id is ever saved on this platform.
    progress.Report(1.0f);
    return Task<bool>::FromResult(false);
}

Task<bool> Backend::LoginWithDeviceIdAsync(Progress progress, CancellationToken) {
    return Unreachable(progress);
}

Task<bool> Backend::SyncProgressAsync(Progress progress, CancellationToken token) {
    if (!NoLoginsPending()) return SyncAfterLogins(std::move(progress), std::move(token));
    return SyncProgressAsync(false, false, true, std::move(progress), token);
}

Task<bool> Backend::SyncProgressAsync(bool, bool, bool, Progress progress, CancellationToken) {
    ++syncProgressCalls;
    return Unreachable(progress);
}

Task<bool> Backend::GetCrosspomoAsync(Progress progress, CancellationToken) {
    return Unreachable(progress);
}
Task<bool> Backend::GetAdSettingsAsync(Progress progress, CancellationToken) {
    return Unreachable(progress);
}
Task<bool> Backend::GetGlobalConfigAsync(Progress progress, CancellationToken) {
    return Unreachable(progress);
}

Task<bool> Backend::SendLogAsync(int, int, std::string) {
    return Unreachable({});
}

void Backend::BeginLogins() {
    ++pendingLogins;
}
void Backend::EndLogins() {
    if (pendingLogins > 0) --pendingLogins;
}
bool Backend::AreLoginsPending() {
    return !NoLoginsPending();
}

int Backend::SyncProgressCalls() {
    return syncProgressCalls;
}
int Backend::BackendCalls() {
    return backendCalls;
}

void Backend::ResetCalls() {
    syncProgressCalls = 0;
    backendCalls = 0;
    pendingLogins = 0;
}

}  // namespace Vexo
