/*
 * Grants the flag once per process-wide count; SetDisplayCount(0) allows it again.
 */
#include "game/Models/SyncErrorData.h"

namespace Vexo {

void SyncErrorData::SetShowSyncError(bool value) {
    if (value && !showSyncError_) {
        if (displayCount_ > 0) return;
        displayCount_ = 1;
    }
    showSyncError_ = value;
}

}  // namespace Vexo
