#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/IInAppStore.h"
#include "game/Framework/Shop/IShopService.h"

namespace Vexo {

// The store service over the platform's in-app store. A completed purchase is delivered in
// this order: its receipt id joins the preference key "StoreReceipts" (the last 200), the
// item's grant is saved (that save commits both), the store is told it is finished, then
// OnPurchased. A receipt already in the list is only finished, so a purchase is granted once
// even when the game was killed between the grant and the finish. Each preparation grants the
// receipts the store still holds as pending (a purchase completed during an earlier launch or
// after its wait timed out) and then starts one progress sync when it granted any.
class StoreService final : public IShopService {
public:
    static constexpr std::string_view ReceiptsKey = "StoreReceipts";
    static constexpr std::size_t KeptReceipts = 200;
    static constexpr double PrepareTimeoutSeconds = 10.0;
    static constexpr double PurchaseTimeoutSeconds = 120.0;

    explicit StoreService(std::shared_ptr<Engine::IInAppStore> store);

    bool IsInited() const override { return isInited_; }
    Task<bool> InitAsync(bool isForced) override;
    Task<std::map<std::string, std::shared_ptr<IPurchasable>>> GetAllAsync() override;
    std::shared_ptr<const IPurchasableMetadata> GetMetadata(const std::string& id) const override;
    Task<bool> PurchaseAsync(std::shared_ptr<IPurchasable> entry) override;
    Task<bool> RestoreTransactionsAsync() override;

    // The receipt ids already delivered, oldest first.
    static std::vector<std::string> DeliveredReceipts();

private:
    Task<bool> PrepareAsync();
    Task<int> GrantPendingAsync();
    // Records, grants and finishes one receipt; false when it was delivered before.
    Task<bool> DeliverAsync(Engine::StoreReceipt receipt, std::shared_ptr<IPurchasable> item);

    std::shared_ptr<Engine::IInAppStore> store_;
    bool isInited_ = false;
    bool isPreparing_ = false;
    std::map<std::string, std::shared_ptr<IPurchasable>> items_;
    std::map<std::string, std::shared_ptr<IPurchasable>> byProduct_;
};

}  // namespace Vexo
