/*
 * Spawns the banners one at a time: the loop awaits a banner's display task before it takes the
 * next entry from dataQueue. isBannerShowing stays true across the gaps between banners.
 */
#include "game/UI/Modules/CheatSyncDataModule.h"

#include "game/Backend/Endpoints/Saves/SyncData.h"
#include "game/Framework/Pooling/ISpawner.h"
#include "game/Framework/Services.h"
#include "game/UI/Views/CheatSyncDataBannerView.h"

namespace Vexo {

void CheatSyncDataModule::ShowBanner(std::shared_ptr<SyncData>, DataDirection) {}

Task<void> CheatSyncDataModule::ShowBannerAsync(Entry entry) {
    isBannerShowing = true;
    for (;;) {
        auto spawn = Services::GetService<ISpawner>()->SpawnAsync<CheatSyncDataBannerView>();
        Engine::Ref<CheatSyncDataBannerView> banner = co_await spawn;
        // A spawn that yields no view drops its entry, and the loop goes on with the queue.
        if (auto* shown = banner.Get()) {
            auto display = entry.second == DataDirection::Sent
                               ? shown->DisplayAndDisposeSent(entry.first)
                               : shown->DisplayAndDisposeReceived(entry.first);
            co_await display;
        }
        // Checked after the display, so entries queued while a banner was up are still shown.
        if (dataQueue.empty()) break;
        entry = dataQueue.front();
        dataQueue.pop();
    }
    isBannerShowing = false;
}

}  // namespace Vexo
