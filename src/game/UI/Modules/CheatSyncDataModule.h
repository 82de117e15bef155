#pragma once

#include <cstdint>
#include <memory>
#include <queue>
#include <utility>

#include "engine/async/Task.h"

namespace Vexo {

struct SyncData;

// A developer's banner with the data of each progress sync. Showing is switched off:
// ShowBanner does nothing and nothing fills the queue.
class CheatSyncDataModule {
public:
    enum class DataDirection : std::uint8_t { Sent = 0, Received = 1 };
    using Entry = std::pair<std::shared_ptr<SyncData>, DataDirection>;

    std::queue<Entry> dataQueue;
    bool isBannerShowing = false;

    void ShowBanner(std::shared_ptr<SyncData> data, DataDirection direction);
    // Shows one banner, then the queued ones in turn.
    Task<void> ShowBannerAsync(Entry entry);
};

}  // namespace Vexo
