#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/IInAppStore.h"
#include "engine/platform/PlatformStandInsConfig.h"

namespace Vexo::Engine {

// Stand-in: a demonstration store that takes no money. It sells the configured products, is
// ready or not as configured, and answers each purchase by its outcome (per product when a test
// set one) after the configured delay. `Confirm` hands the product to the game's confirmation
// card through the hook the game registers; without a hook it completes. Completed purchases
// stay pending in the stand-in's own file until finished, so one the game has not delivered
// before a kill is pending again at the next launch. A damaged file is logged and read as empty.
class DesktopInAppStore final : public IInAppStore {
public:
    using Outcome = PlatformStandInsConfig::StorePurchaseOutcome;
    // Shows the product to the player and calls the answer once: true to buy, false to cancel.
    using ConfirmHook = std::function<void(const StoreProduct&, std::function<void(bool)>)>;

    // "DesktopStoreReceipts.json" under the persistent-data folder.
    explicit DesktopInAppStore(PlatformStandInsConfig::Store config);
    DesktopInAppStore(PlatformStandInsConfig::Store config, std::filesystem::path receiptsFile);

    void PrepareProducts(const std::vector<std::string>& productIds, std::function<void(bool)> done) override;
    std::optional<StoreProduct> Product(const std::string& productId) const override;
    void Purchase(const std::string& productId, std::function<void(StorePurchaseResult)> done) override;
    std::vector<StoreReceipt> PendingReceipts() const override { return pending_; }
    void Finish(const std::string& receiptId) override;
    void Restore(std::function<void(bool)> done) override;

    void SetConfirmHook(ConfirmHook hook) { confirm_ = std::move(hook); }
    // Answers purchases of that product with `outcome` instead of the configured one.
    void SetOutcome(const std::string& productId, Outcome outcome) { outcomes_[productId] = outcome; }
    PlatformStandInsConfig::Store& Config() { return config_; }

    int Prepares() const { return prepares_; }
    const std::vector<std::string>& Purchases() const { return purchases_; }
    int Finishes() const { return finishes_; }
    const std::filesystem::path& ReceiptsFile() const { return file_; }

private:
    void Complete(const std::string& productId, const std::function<void(StorePurchaseResult)>& done);
    void Load();
    void Save() const;

    PlatformStandInsConfig::Store config_;
    std::filesystem::path file_;
    std::map<std::string, Outcome> outcomes_;
    std::vector<std::string> prepared_;
    std::vector<StoreReceipt> pending_;
    int nextReceipt_ = 1;
    ConfirmHook confirm_;
    int prepares_ = 0;
    std::vector<std::string> purchases_;
    int finishes_ = 0;
    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

}  // namespace Vexo::Engine
