#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "game/Framework/Shop/IPurchasable.h"
#include "game/Framework/Shop/ShopItem.h"
#include "game/Models/BonusType.h"

namespace Vexo {

class IConfigProvider;
class IShopService;
class ShopBonusPack;
class ShopConfig;
class ShopQuestionsPack;

// The shared shop model: the catalogue with the backend's promotions swapped in, its lookups,
// and the initialisations that load it and prepare the store service. One object for the run.
class Shop {
public:
    // Switches on the log line of each promotion swap.
    static inline bool IsDebugging = false;
    // How long a forced refresh waits for the promotions before it keeps the previous ones.
    static constexpr double PromosTimeoutSeconds = 10.0;

    // The catalogue is loaded.
    bool IsInited = false;
    // The promotions have been swapped into the runtime list.
    bool IsPromoApplied = false;
    // The backend's promotions offer the promotion pack.
    bool IsPromoPackAvailable = false;

    // Loads the catalogue once and prepares the store (not forced). A call while another
    // initialisation runs waits for it and does nothing more.
    Task<void> InitAsync();
    // Fetches the promotions again (at most PromosTimeoutSeconds), reloads the catalogue and
    // drops the swapped list; with `forceInitShopService` also prepares the store again. A call
    // while a forced one runs waits for it and ends; one while a plain one runs waits, then runs.
    Task<void> InitAsyncForced(bool forceInitShopService);
    // Swaps the promotions into the runtime list, once per initialisation.
    void ApplyPromo();

    // Lookups: none (or false) before the catalogue is loaded and while it reloads.
    std::optional<std::vector<std::shared_ptr<ShopItem>>> GetAll();
    std::shared_ptr<ShopItem> Get(std::string_view id);
    std::shared_ptr<const IPurchasableMetadata> GetMetadata(std::string_view id);
    // The first runtime bonus pack whose kinds equal `type` exactly.
    std::shared_ptr<ShopBonusPack> GetFirstBonusPackOfType(BonusType type);
    std::shared_ptr<ShopQuestionsPack> GetFirstQuestionPack();
    // Whether the promotion items hold that id, swapped in or not.
    bool IsPromo(std::string_view id) const;
    // The promotions offer the pack and the runtime list holds "pack_promo" as a promotion pack.
    bool OffersPromoPack();

    // Makes the shop loaded with an in-memory catalogue, as tests and benchmarks build one.
    void SetCatalogue(std::vector<std::shared_ptr<ShopItem>> shopItems,
                      std::vector<std::shared_ptr<ShopItem>> promoItems = {});

private:
    // The services, fetched on first need (the object may be made before they are registered).
    void FetchServices();
    Task<void> LoadCatalogueAsync();
    void BuildRuntimeItems();
    const std::vector<std::shared_ptr<ShopItem>>* RuntimeItems();

    std::shared_ptr<IShopService> shopService_;
    std::shared_ptr<IConfigProvider> configProvider_;
    bool isIniting_ = false;
    bool initingForced_ = false;
    std::shared_ptr<ShopConfig> shopConfig_;
    std::optional<std::vector<std::shared_ptr<ShopItem>>> runtimeItems_;
};

}  // namespace Vexo
