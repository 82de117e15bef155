/*
 * Plays an in-app store from a configuration and keeps bought but unfinished receipts in a JSON
 * file. A product must be prepared before Product or Purchase accepts it. Purchase picks an
 * outcome, and a successful one goes through Complete, which adds the receipt to pending_ and
 * saves before it answers; Finish then removes the receipt and saves again. Delayed answers travel
 * through Post, which waits in real time and drops them once the store is gone.
 */
#include "engine/platform/DesktopInAppStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/async/Scheduler.h"
#include "engine/log/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Paths.h"

namespace Vexo::Engine {

namespace {

constexpr std::string_view ClassName = "DesktopInAppStore";

// The alive token is watched weakly: once the store is destroyed it has expired and the answer is
// skipped, which is what lets the callbacks capture a bare this.
Task<void> AnswerAfter(double seconds, std::weak_ptr<const int> alive, std::function<void()> answer) {
    auto wait = Async::DelayRealtime(seconds);
    co_await wait;
    if (!alive.expired()) answer();
}

void Post(double seconds, const std::shared_ptr<const int>& alive, std::function<void()> answer) {
    Async::Forget(AnswerAfter(seconds, alive, std::move(answer)), ClassName);
}

}  // namespace

DesktopInAppStore::DesktopInAppStore(PlatformStandInsConfig::Store config)
    : DesktopInAppStore(std::move(config), Paths::PersistentDataPath() / "DesktopStoreReceipts.json") {}

DesktopInAppStore::DesktopInAppStore(PlatformStandInsConfig::Store config, std::filesystem::path receiptsFile)
    : config_(std::move(config)), file_(std::move(receiptsFile)) {
    Load();
}

void DesktopInAppStore::PrepareProducts(const std::vector<std::string>& productIds,
                                        std::function<void(bool)> done) {
    ++prepares_;
    const bool ready = config_.ready;
    Post(config_.prepareDelaySeconds, alive_, [this, ready, productIds, done = std::move(done)] {
        // The list from an earlier call is replaced, not extended, and stays empty when the store
        // is not ready. Ids missing from the configuration are left out without an error: asking
        // for a known and an unknown one still answers true when ready.
        prepared_.clear();
        if (ready) {
            for (const auto& id : productIds) {
                const bool known = std::any_of(config_.products.begin(), config_.products.end(),
                                               [&](const auto& product) { return product.id == id; });
                if (known) prepared_.push_back(id);
            }
        }
        if (done) done(ready);
    });
}

// An id that is configured but was not prepared gives none.
std::optional<StoreProduct> DesktopInAppStore::Product(const std::string& productId) const {
    if (std::find(prepared_.begin(), prepared_.end(), productId) == prepared_.end()) return std::nullopt;
    for (const auto& product : config_.products)
        if (product.id == productId)
            return StoreProduct{product.id, product.title, product.description, product.price};
    return std::nullopt;
}

void DesktopInAppStore::Purchase(const std::string& productId,
                                 std::function<void(StorePurchaseResult)> done) {
    purchases_.push_back(productId);
    const auto product = Product(productId);
    Outcome outcome = config_.outcome;
    // An outcome set for this product wins over the configuration's general one.
    if (const auto scripted = outcomes_.find(productId); scripted != outcomes_.end())
        outcome = scripted->second;
    // Checked before the outcome, so an unprepared product fails even when its outcome is Never.
    if (!product) {
        Post(config_.purchaseDelaySeconds, alive_, [productId, done = std::move(done)] {
            if (done)
                done({StorePurchaseStatus::Failed,
                      {},
                      fmt::format("The product '{}' is not on sale.", productId)});
        });
        return;
    }
    switch (outcome) {
        // done is dropped here and never called.
        case Outcome::Never:
            return;
        case Outcome::Cancel:
            Post(config_.purchaseDelaySeconds, alive_, [done = std::move(done)] {
                if (done) done({StorePurchaseStatus::Cancelled, {}, {}});
            });
            return;
        case Outcome::Failure:
            Post(config_.purchaseDelaySeconds, alive_, [done = std::move(done)] {
                if (done)
                    done({StorePurchaseStatus::Failed, {}, "The demonstration store refused the purchase."});
            });
            return;
        case Outcome::Success:
            Post(config_.purchaseDelaySeconds, alive_,
                 [this, productId, done = std::move(done)] { Complete(productId, done); });
            return;
        // Leaves the switch for the confirmation card below; the other outcomes have returned.
        case Outcome::Confirm:
            break;
    }
    if (!confirm_) {
        Log::Write(
            LogLevel::Warning,
            fmt::format("[{}] No confirmation card is registered: the purchase completes.", ClassName));
        Post(config_.purchaseDelaySeconds, alive_,
             [this, productId, done = std::move(done)] { Complete(productId, done); });
        return;
    }
    // The card may be answered after the store is gone, so the token is checked before any member
    // is touched.
    std::weak_ptr<const int> alive = alive_;
    confirm_(*product, [this, alive, productId, done = std::move(done)](bool buy) {
        if (alive.expired()) return;
        if (!buy) {
            Post(0.0, alive_, [done] {
                if (done) done({StorePurchaseStatus::Cancelled, {}, {}});
            });
            return;
        }
        Post(config_.purchaseDelaySeconds, alive_, [this, productId, done] { Complete(productId, done); });
    });
}

// Saves the receipt before telling the caller, so a crash inside done still leaves a saved
// purchase pending at the next start. With nextReceipt_ at 7 the receipt is "desktop-000007" and
// the file gets 8 as the next number.
void DesktopInAppStore::Complete(const std::string& productId,
                                 const std::function<void(StorePurchaseResult)>& done) {
    StoreReceipt receipt{fmt::format("desktop-{:06d}", nextReceipt_++), productId};
    pending_.push_back(receipt);
    Save();
    if (done) done({StorePurchaseStatus::Completed, std::move(receipt), {}});
}

void DesktopInAppStore::Finish(const std::string& receiptId) {
    ++finishes_;
    const auto before = pending_.size();
    std::erase_if(pending_, [&](const StoreReceipt& receipt) { return receipt.id == receiptId; });
    // An unknown or already finished id removes nothing, so the file is not rewritten.
    if (pending_.size() != before) Save();
}

void DesktopInAppStore::Restore(std::function<void(bool)> done) {
    // Everything sold here is consumed at once: there is nothing to restore.
    Post(config_.prepareDelaySeconds, alive_, [done = std::move(done)] {
        if (done) done(true);
    });
}

void DesktopInAppStore::Load() {
    std::ifstream in(file_, std::ios::binary);
    // No file yet, as on a first run: numbering and the pending list keep their initial values.
    if (!in) return;
    std::ostringstream text;
    text << in.rdbuf();
    const auto root = nlohmann::json::parse(text.str(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        Log::Write(LogLevel::Error,
                   fmt::format("[{}] '{}' cannot be read: no pending purchases.", ClassName, file_.string()));
        return;
    }
    // Saved apart from the list, because finished receipts leave it and their numbers would
    // otherwise be given out again. A stored 0 or negative number becomes 1.
    if (root.contains("next") && root["next"].is_number_integer())
        nextReceipt_ = std::max(1, root["next"].get<int>());
    if (root.contains("pending") && root["pending"].is_array()) {
        for (const auto& entry : root["pending"]) {
            // A malformed entry is skipped alone; the readable ones are kept.
            if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string() ||
                !entry.contains("product") || !entry["product"].is_string())
                continue;
            pending_.push_back({entry["id"].get<std::string>(), entry["product"].get<std::string>()});
        }
    }
}

void DesktopInAppStore::Save() const {
    nlohmann::json root = nlohmann::json::object();
    root["next"] = nextReceipt_;
    root["pending"] = nlohmann::json::array();
    for (const auto& receipt : pending_)
        root["pending"].push_back({{"id", receipt.id}, {"product", receipt.product}});
    // A failed write is only logged: the purchase or finish goes on with the list in memory.
    try {
        AtomicFile::WriteAllText(file_, root.dump(2) + "\n");
    } catch (const std::exception& e) {
        Log::Write(LogLevel::Error,
                   fmt::format("[{}] The pending purchases cannot be saved: {}", ClassName, e.what()));
    }
}

}  // namespace Vexo::Engine
