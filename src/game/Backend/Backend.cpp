#include "game/Backend/Backend.h"

namespace Vexo {

namespace {
int syncProgressCalls = 0;
}  // namespace

Task<bool> Backend::SyncProgressAsync(Progress progress, CancellationToken token) {
    return SyncProgressAsync(false, false, true, std::move(progress), token);
}

Task<bool> Backend::SyncProgressAsync(bool, bool, bool, Progress progress, CancellationToken) {
    ++syncProgressCalls;
    if (progress) progress(1.0f);
    return Task<bool>::FromResult(false);
}

int Backend::SyncProgressCalls() {
    return syncProgressCalls;
}

void Backend::ResetCalls() {
    syncProgressCalls = 0;
}

}  // namespace Vexo
