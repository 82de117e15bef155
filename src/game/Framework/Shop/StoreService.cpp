/*
 * Turns store products and receipts into granted items. InitAsync runs PrepareAsync, which fills
 * the item maps and waits for the store, and then GrantPendingAsync; PurchaseAsync handles one new
 * purchase. Both paths end in DeliverAsync, where the id list kept in the preferences decides
 * whether a receipt is granted or only finished. Store callbacks write into a shared optional that
 * the waiting coroutine polls until a timeout. PurchaseAsync and GetMetadata refuse to work until
 * InitAsync has succeeded.
 */
#include "game/Framework/Shop/StoreService.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/async/Scheduler.h"
#include "engine/async/Timeout.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/text/Parse.h"
#include "game/Backend/Backend.h"
#include "game/Debug.h"
#include "game/Framework/Configs/IConfigProvider.h"
#include "game/Framework/Services.h"
#include "game/Shop/ShopConfig.h"

namespace Vexo {
namespace {

constexpr std::string_view ClassName = "StoreService";

// Appends the id and trims from the front, so the oldest go first: with 200 kept, a list of 201
// loses 201 - 200 = 1 entry. The write reaches storage with the save or Flush in DeliverAsync.
void RecordReceipt(const std::string& id) {
    auto ids = StoreService::DeliveredReceipts();
    ids.push_back(id);
    if (ids.size() > StoreService::KeptReceipts)
        ids.erase(ids.begin(),
                  ids.begin() + static_cast<std::ptrdiff_t>(ids.size() - StoreService::KeptReceipts));
    Engine::Preferences::Store().SetString(StoreService::ReceiptsKey, nlohmann::json(ids).dump());
}

bool IsDelivered(const std::string& id) {
    const auto ids = StoreService::DeliveredReceipts();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

StoreService::StoreService(std::shared_ptr<Engine::IInAppStore> store) : store_(std::move(store)) {}

std::vector<std::string> StoreService::DeliveredReceipts() {
    const auto text = Engine::Preferences::Store().GetString(ReceiptsKey);
    std::vector<std::string> ids;
    if (text.empty()) return ids;
    // With exceptions turned off, unreadable text gives a discarded value, which is not an array,
    // so broken text and JSON of the wrong type both take the branch below.
    const auto list = nlohmann::json::parse(text, nullptr, false);
    if (!list.is_array()) {
        Debug::LogError(fmt::format("[{}] \"{}\" is damaged: read as empty.", ClassName, ReceiptsKey));
        return ids;
    }
    for (const auto& id : list)
        if (id.is_string()) ids.push_back(id.get<std::string>());
    return ids;
}

Task<bool> StoreService::InitAsync(bool isForced) {
    if (isInited_ && !isForced) co_return true;
    // A call made during a preparation, forced or not, starts no second one: it waits and shares
    // the outcome. If that run threw, its own caller gets the exception and the waiting one gets
    // false.
    if (isPreparing_) {
        auto wait = Engine::Async::WaitWhile([this] { return isPreparing_; });
        co_await wait;
        co_return isInited_;
    }
    isPreparing_ = true;
    std::exception_ptr failure;
    try {
        auto prepare = PrepareAsync();
        // Set before the pending grants, so OnPurchased listeners raised from them already find
        // the store ready.
        isInited_ = co_await prepare;
        if (isInited_) {
            auto grant = GrantPendingAsync();
            const int granted = co_await grant;
            if (granted > 0) Async::Forget(Backend::SyncProgressAsync(), ClassName);
        }
    } catch (...) {
        // The exception is held until isPreparing_ is cleared below; if it left from here, the
        // calls waiting on that flag would never resume.
        failure = std::current_exception();
        isInited_ = false;
    }
    isPreparing_ = false;
    if (failure) std::rethrow_exception(failure);
    co_return isInited_;
}

Task<bool> StoreService::PrepareAsync() {
    auto configs = Services::GetService<IConfigProvider>();
    auto load = configs->LoadConfigAsync<ShopConfig>();
    std::shared_ptr<ShopConfig> config = co_await load;
    if (!config) throw std::runtime_error("[StoreService] The catalogue ShopConfig is missing.");
    auto items = config->LoadItemsAsync(configs);
    co_await items;
    // The old maps are dropped only after the catalogue has loaded, so a failed load leaves the
    // earlier items in place.
    items_.clear();
    byProduct_.clear();
    std::vector<std::string> products;
    for (const auto& item : config->GetAllItems()) {
        items_.emplace(item->Id(), item);
        // An item without a product id stays listed in items_ but is neither requested from the
        // store nor matched to a receipt.
        if (item->MarketIdGoogle().empty()) continue;
        // When two items share a product id, the first one keeps it and the store is asked for
        // that id once.
        if (byProduct_.emplace(item->MarketIdGoogle(), item).second)
            products.push_back(item->MarketIdGoogle());
    }
    // Shared with the callback because the store may answer after the timeout, when this coroutine
    // and its locals are gone. The optional also tells "no answer yet" from an answer of false.
    auto answer = std::make_shared<std::optional<bool>>();
    store_->PrepareProducts(products, [answer](bool ready) { *answer = ready; });
    auto wait = Engine::Async::WaitUntilFor([answer] { return answer->has_value(); }, PrepareTimeoutSeconds);
    if (!co_await wait) {
        Debug::LogWarning(fmt::format("[{}] The store did not answer in {} s: not ready.", ClassName,
                                      PrepareTimeoutSeconds));
        co_return false;
    }
    Debug::Log(fmt::format("[{}] Prepared {} products: ready={}", ClassName, products.size(),
                           Engine::BoolText(**answer)));
    co_return **answer;
}

Task<int> StoreService::GrantPendingAsync() {
    int granted = 0;
    for (const auto& receipt : store_->PendingReceipts()) {
        const auto item = byProduct_.find(receipt.product);
        if (item == byProduct_.end()) {
            Debug::LogError(
                fmt::format("[{}] Pending receipt {} names the unknown product '{}': kept pending.",
                            ClassName, receipt.id, receipt.product));
            continue;
        }
        // The iterator survives the await: only PrepareAsync clears byProduct_, and isPreparing_
        // keeps another preparation from starting meanwhile.
        auto deliver = DeliverAsync(receipt, item->second);
        // False means the receipt had been delivered before: it raises no event and does not count
        // towards the progress sync.
        if (co_await deliver) {
            ++granted;
            Debug::Log(fmt::format("[{}] Pending receipt {} delivered: {}", ClassName, receipt.id,
                                   item->second->Id()));
            OnPurchased.Raise(item->second);
        }
    }
    co_return granted;
}

Task<bool> StoreService::DeliverAsync(Engine::StoreReceipt receipt, std::shared_ptr<IPurchasable> item) {
    if (IsDelivered(receipt.id)) {
        store_->Finish(receipt.id);
        co_return false;
    }
    RecordReceipt(receipt.id);
    auto grant = item->HandlePurchase();
    co_await grant;
    // The grant's save commits the receipt with it; an item whose grant wrote nothing still
    // keeps its receipt before the store forgets it.
    Engine::Preferences::Store().Flush();
    store_->Finish(receipt.id);
    co_return true;
}

// Answers at once with the current map, without starting or awaiting a preparation; it is empty
// until PrepareAsync has filled it.
Task<std::map<std::string, std::shared_ptr<IPurchasable>>> StoreService::GetAllAsync() {
    return Task<std::map<std::string, std::shared_ptr<IPurchasable>>>::FromResult(items_);
}

// Null has three causes: the store is not ready, the id is not in the catalogue, or the store
// knows no such product. Otherwise the texts and price are those the store holds at this call.
std::shared_ptr<const IPurchasableMetadata> StoreService::GetMetadata(const std::string& id) const {
    if (!isInited_) return nullptr;
    const auto item = items_.find(id);
    if (item == items_.end()) return nullptr;
    const auto product = store_->Product(item->second->MarketIdGoogle());
    if (!product) return nullptr;
    return std::make_shared<PurchasableMetadata>(product->title, product->description, product->price);
}

Task<bool> StoreService::PurchaseAsync(std::shared_ptr<IPurchasable> entry) {
    // OnError is not raised here, as there is no item to pass to its listeners.
    if (!entry) {
        Debug::LogError(fmt::format("[{}] PurchaseAsync without an item: nothing to buy.", ClassName));
        co_return false;
    }
    if (!isInited_) {
        Debug::LogWarning(fmt::format("[{}] The store is not ready: {} not bought.", ClassName, entry->Id()));
        OnError.Raise(entry);
        co_return false;
    }
    auto answer = std::make_shared<std::optional<Engine::StorePurchaseResult>>();
    store_->Purchase(entry->MarketIdGoogle(),
                     [answer](Engine::StorePurchaseResult result) { *answer = std::move(result); });
    auto wait = Engine::Async::WaitUntilFor([answer] { return answer->has_value(); }, PurchaseTimeoutSeconds);
    if (!co_await wait) {
        // A completion after this stays pending in the store and is granted by the next preparation.
        Debug::LogWarning(
            fmt::format("[{}] No answer for {} in {} s.", ClassName, entry->Id(), PurchaseTimeoutSeconds));
        OnError.Raise(entry);
        co_return false;
    }
    const Engine::StorePurchaseResult result = **answer;
    // A cancelled purchase raises OnError just as a failed one does; only the logged reason
    // differs.
    if (result.status != Engine::StorePurchaseStatus::Completed) {
        Debug::Log(fmt::format(
            "[{}] {} not bought: {}", ClassName, entry->Id(),
            result.status == Engine::StorePurchaseStatus::Cancelled ? "cancelled" : result.error));
        OnError.Raise(entry);
        co_return false;
    }
    auto deliver = DeliverAsync(result.receipt, entry);
    co_await deliver;
    Debug::Log(fmt::format("[{}] {} bought (receipt {}).", ClassName, entry->Id(), result.receipt.id));
    OnPurchased.Raise(entry);
    co_return true;
}

// Only asks the store to restore and grants nothing itself; receipts left pending are granted
// through InitAsync. False can mean a refusal or no answer in time.
Task<bool> StoreService::RestoreTransactionsAsync() {
    auto answer = std::make_shared<std::optional<bool>>();
    store_->Restore([answer](bool restored) { *answer = restored; });
    auto wait = Engine::Async::WaitUntilFor([answer] { return answer->has_value(); }, PrepareTimeoutSeconds);
    if (!co_await wait) co_return false;
    co_return **answer;
}

}  // namespace Vexo
