#pragma once

namespace Vexo {

// The once-per-run request for the sync-error dialog.
class SyncErrorData {
public:
    bool ShowSyncError() const { return showSyncError_; }
    // Turning it on succeeds only the first time in the process; turning it off always works.
    void SetShowSyncError(bool value);

    static int DisplayCount() { return displayCount_; }
    static void SetDisplayCount(int value) { displayCount_ = value; }

private:
    bool showSyncError_ = false;
    static inline int displayCount_ = 0;
};

}  // namespace Vexo
