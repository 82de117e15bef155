/*
 * Keeps the catalogue and a runtime copy of its item list in which promoted items replace their
 * originals. The two initialisations load the catalogue and exclude each other through isIniting_.
 * The lookups on the runtime list go through RuntimeItems, which builds the copy on first use and
 * tries the swap until it has been applied, so nobody has to call ApplyPromo first. A forced
 * refresh clears IsInited and the copy at its start, and lookups answer nothing until it has
 * succeeded.
 */
#include "game/Framework/Shop/Shop.h"

#include <fmt/format.h>

#include "engine/async/Scheduler.h"
#include "engine/async/Timeout.h"
#include "game/Backend/Backend.h"
#include "game/Debug.h"
#include "game/Framework/Configs/IConfigProvider.h"
#include "game/Framework/Services.h"
#include "game/Framework/Shop/IShopService.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Models/PromosSharedData.h"
#include "game/Shop/ShopBonusPack.h"
#include "game/Shop/ShopConfig.h"
#include "game/Shop/ShopPromoPack.h"
#include "game/Shop/ShopQuestionsPack.h"

namespace Vexo {
namespace {

constexpr std::string_view ClassName = "Shop";

// Sets `done` after a standard exception too, so the waiting refresh goes on at once instead of
// using up its timeout. The flag is shared because this task may outlive the refresh that started
// it.
Task<void> FetchPromos(std::shared_ptr<bool> done) {
    try {
        auto fetch = Backend::GetPromosAsync();
        co_await fetch;
    } catch (const std::exception& e) {
        Debug::LogError(fmt::format("[{}] The promotions fetch failed: {}", ClassName, e.what()));
    }
    *done = true;
}

}  // namespace

void Shop::FetchServices() {
    if (!shopService_) shopService_ = Vexo::Services::GetService<IShopService>();
    if (!configProvider_) configProvider_ = Vexo::Services::GetService<IConfigProvider>();
}

Task<void> Shop::LoadCatalogueAsync() {
    auto load = configProvider_->LoadConfigAsync<ShopConfig>();
    std::shared_ptr<ShopConfig> config = co_await load;
    if (!config) throw std::runtime_error("[Shop] The catalogue ShopConfig is missing.");
    auto items = config->LoadItemsAsync(configProvider_);
    co_await items;
    // Assigned last, once the items are loaded: a load that throws leaves the previous catalogue
    // object in place.
    shopConfig_ = std::move(config);
}

Task<void> Shop::InitAsync() {
    if (IsInited) co_return;
    // The waiting call does not receive the other run's failure. It returns normally, and IsInited
    // tells whether the catalogue is there.
    if (isIniting_) {
        auto wait = Engine::Async::WaitWhile([this] { return isIniting_; });
        co_await wait;
        co_return;
    }
    isIniting_ = true;
    // Tells a forced call that waits for this run that it still has to do its own refresh.
    initingForced_ = false;
    try {
        FetchServices();
        auto load = LoadCatalogueAsync();
        co_await load;
        // The store's answer is not used here: IsInited speaks of the catalogue, and whether the
        // store can sell is asked of the service itself.
        auto prepare = shopService_->InitAsync(false);
        co_await prepare;
    } catch (...) {
        isIniting_ = false;
        throw;
    }
    isIniting_ = false;
    IsInited = true;
}

Task<void> Shop::InitAsyncForced(bool forceInitShopService) {
    // A forced refresh that is running already brings what this one would; a plain one does
    // not fetch the promotions, so this one runs after it.
    while (isIniting_) {
        // Read before the wait, because the flag may belong to another run afterwards. The loop
        // covers several waiters: if A and B wait for a plain run and A starts first, B finds a
        // forced run on its next pass, waits for it and returns.
        const bool runningForced = initingForced_;
        auto wait = Engine::Async::WaitWhile([this] { return isIniting_; });
        co_await wait;
        if (runningForced) co_return;
    }
    // IsPromoPackAvailable is not cleared here, so the last known offer stays when no new answer
    // comes.
    IsInited = false;
    IsPromoApplied = false;
    runtimeItems_.reset();
    isIniting_ = true;
    initingForced_ = true;
    try {
        FetchServices();
        auto done = std::make_shared<bool>(false);
        Async::Forget(FetchPromos(done), ClassName);
        // Running out of time stops the waiting, not the fetch, which goes on by itself.
        auto promos = Engine::Async::WaitUntilFor([done] { return *done; }, PromosTimeoutSeconds);
        if (!co_await promos)
            Debug::LogWarning(fmt::format("[{}] No promotions answer in {} s: the previous ones stay.",
                                          ClassName, PromosTimeoutSeconds));
        auto load = LoadCatalogueAsync();
        co_await load;
        if (forceInitShopService) {
            auto prepare = shopService_->InitAsync(true);
            co_await prepare;
        }
    } catch (...) {
        // Lets waiting calls continue. IsInited stays false, so lookups answer nothing until a
        // later initialisation succeeds.
        isIniting_ = false;
        throw;
    }
    isIniting_ = false;
    IsInited = true;
}

// The list is a copy, so the swaps replace its entries and leave the catalogue's own list as
// loaded. The items themselves are shared between both. The caller must have checked that
// shopConfig_ is set.
void Shop::BuildRuntimeItems() {
    if (!runtimeItems_) runtimeItems_ = shopConfig_->GetShopItems();
}

void Shop::ApplyPromo() {
    // Without promotions the flag stays false, so a later lookup tries again; once they are
    // applied, further calls end here.
    if (!IsInited || !shopConfig_ || IsPromoApplied) return;
    BuildRuntimeItems();
    const auto config = SharedData::Get<PromosSharedData>()->Config;
    // Only "no answer yet" keeps the flags: an answer without packs still says whether the
    // pack is offered, so a withdrawn promotion stops being offered.
    if (!config) return;
    auto& items = *runtimeItems_;
    const auto& promos = shopConfig_->GetPromoItems();
    // Each entry replaces the first item with the original id. With items a, b, c and an entry
    // from b to d, position becomes 1 and the list a, d, c. Entries work on the list as already
    // changed, so a following entry from d would replace that same place.
    for (const auto& entry : config->packs) {
        std::size_t position = items.size();
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i] && items[i]->Id() == entry.original) {
                position = i;
                break;
            }
        }
        std::shared_ptr<ShopItem> promo;
        for (const auto& candidate : promos) {
            if (candidate && candidate->Id() == entry.promo) {
                promo = candidate;
                break;
            }
        }
        // A position equal to the size means the original was not found. An entry that lacks
        // either side is skipped and the others still apply.
        if (position == items.size() || !promo) continue;
        if (IsDebugging)
            Debug::Log(fmt::format("[{0}] ApplyPromo() => Replacing [{1}] from id={2} to id={3}", ClassName,
                                   position, entry.original, entry.promo));
        items[position] = std::move(promo);
    }
    // Set even when no entry matched: the answer has been used, and the next initialisation clears
    // the flag.
    IsPromoApplied = true;
    IsPromoPackAvailable = config->is_promoted;
}

// The pointer leads into runtimeItems_, which a forced refresh or SetCatalogue resets, so it must
// not be kept across an await. GetAll returns a copy for callers that hold on to the list.
const std::vector<std::shared_ptr<ShopItem>>* Shop::RuntimeItems() {
    if (!IsInited || !shopConfig_) return nullptr;
    BuildRuntimeItems();
    ApplyPromo();
    return &*runtimeItems_;
}

std::optional<std::vector<std::shared_ptr<ShopItem>>> Shop::GetAll() {
    const auto* items = RuntimeItems();
    if (!items) return std::nullopt;
    return *items;
}

std::shared_ptr<ShopItem> Shop::Get(std::string_view id) {
    const auto* items = RuntimeItems();
    if (!items) return nullptr;
    for (const auto& item : *items)
        if (item && item->Id() == id) return item;
    return nullptr;
}

// The store's own texts come first. The fallback searches the runtime list, so an original that a
// promotion has replaced has no default texts here.
std::shared_ptr<const IPurchasableMetadata> Shop::GetMetadata(std::string_view id) {
    if (!IsInited || !shopConfig_) return nullptr;
    if (shopService_) {
        if (auto metadata = shopService_->GetMetadata(std::string(id))) return metadata;
    }
    auto item = Get(id);
    if (!item) return nullptr;
    // This pointer shares ownership of the item while pointing at its member, so the texts live as
    // long as the caller holds them.
    return std::shared_ptr<const IPurchasableMetadata>(item, &item->DefaultMetadata());
}

std::shared_ptr<ShopBonusPack> Shop::GetFirstBonusPackOfType(BonusType type) {
    const auto* items = RuntimeItems();
    if (!items) return nullptr;
    for (const auto& item : *items) {
        // The cast gives null for an empty entry as well as for another kind, so both are passed
        // over.
        auto pack = std::dynamic_pointer_cast<ShopBonusPack>(item);
        if (pack && pack->bonusType == type) return pack;
    }
    return nullptr;
}

std::shared_ptr<ShopQuestionsPack> Shop::GetFirstQuestionPack() {
    const auto* items = RuntimeItems();
    if (!items) return nullptr;
    for (const auto& item : *items)
        if (auto pack = std::dynamic_pointer_cast<ShopQuestionsPack>(item)) return pack;
    return nullptr;
}

// Reads the catalogue's promotion items directly, so it neither builds the runtime list nor
// triggers a swap.
bool Shop::IsPromo(std::string_view id) const {
    if (!IsInited || !shopConfig_) return false;
    for (const auto& item : shopConfig_->GetPromoItems())
        if (item && item->Id() == id) return true;
    return false;
}

bool Shop::OffersPromoPack() {
    // The lookup runs the swap first, which may change the flag.
    const bool held = std::dynamic_pointer_cast<ShopPromoPack>(Get(ShopPromoPack::PackId)) != nullptr;
    return held && IsPromoPackAvailable;
}

// Promotions already held in the shared data are swapped into this catalogue at the next lookup
// too. The services are not fetched here; without a store service, GetMetadata answers with the
// items' default texts.
void Shop::SetCatalogue(std::vector<std::shared_ptr<ShopItem>> shopItems,
                        std::vector<std::shared_ptr<ShopItem>> promoItems) {
    auto config = std::make_shared<ShopConfig>();
    config->SetItems(std::move(shopItems), std::move(promoItems));
    shopConfig_ = std::move(config);
    runtimeItems_.reset();
    IsPromoApplied = false;
    IsInited = true;
}

}  // namespace Vexo
