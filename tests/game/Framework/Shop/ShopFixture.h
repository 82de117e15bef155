#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "../../Backend/BackendFixture.h"
#include "engine/assets/FileAssetCatalog.h"
#include "engine/platform/DesktopInAppStore.h"
#include "game/Framework/Configs/CatalogConfigProvider.h"
#include "game/Framework/Shop/Shop.h"
#include "game/Framework/Shop/StoreService.h"
#include "game/Framework/Shortcuts/SharedData.h"

namespace Vexo::Testing {

// The shipped catalogue, the store service over a demonstration store that answers at once
// (its pending purchases in a file of the test's own), and the contract server for the
// promotions and the syncs. The shared Shop is the one the game uses.
class ShopFixture : public BackendFixture {
protected:
    ShopFixture() {
        Engine::Assets::SetCatalog(std::make_shared<Engine::FileAssetCatalog>(VEXO_SOURCE_DIR "/assets"));
        Services::Register<IConfigProvider>(std::make_shared<CatalogConfigProvider>());
        Relaunch();
    }
    ~ShopFixture() override { Engine::Assets::SetCatalog(nullptr); }

    // A new store and store service over the same receipts file and preferences, as the next
    // launch of the game makes them.
    void Relaunch() {
        store = std::make_shared<Engine::DesktopInAppStore>(StoreConfig(), storeFolder / "receipts.json");
        service = std::make_shared<StoreService>(store);
        Services::Register<IShopService>(service);
    }

    static Engine::PlatformStandInsConfig::Store StoreConfig() {
        auto config =
            Engine::PlatformStandInsConfig::Load(VEXO_SOURCE_DIR "/assets/configs/PlatformStandIns.json")
                .store;
        config.prepareDelaySeconds = 0.1;
        config.purchaseDelaySeconds = 0.1;
        config.outcome = Engine::PlatformStandInsConfig::StorePurchaseOutcome::Success;
        return config;
    }

    std::shared_ptr<Shop> TheShop() { return SharedData::Get<Shop>(); }

    void Promos(const std::string& body) { server->Script("/api/inapp/promos", {200, body}); }

    TempFolder storeFolder;
    std::shared_ptr<Engine::DesktopInAppStore> store;
    std::shared_ptr<StoreService> service;
};

}  // namespace Vexo::Testing
