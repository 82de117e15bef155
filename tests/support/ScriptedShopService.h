#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/Framework/Shop/IShopService.h"
#include "support/ScriptedAnswers.h"

namespace Vexo::Testing {

// A store that is ready (unless told) and answers each purchase from its queue (true when
// empty). As the contract asks, a successful purchase applies the item's grant before it answers.
class ScriptedShopService final : public IShopService {
public:
    bool ready = true;
    ScriptedAnswers<bool> purchases{true};
    // The id of each item asked for, "" for none.
    std::vector<std::string> purchased;
    int inits = 0;

    bool IsInited() const override { return ready; }
    Task<bool> InitAsync(bool) override {
        ++inits;
        return Task<bool>::FromResult(ready);
    }
    Task<std::map<std::string, std::shared_ptr<IPurchasable>>> GetAllAsync() override {
        return Task<std::map<std::string, std::shared_ptr<IPurchasable>>>::FromResult({});
    }
    std::shared_ptr<const IPurchasableMetadata> GetMetadata(const std::string&) const override {
        return nullptr;
    }
    Task<bool> PurchaseAsync(std::shared_ptr<IPurchasable> entry) override;
    Task<bool> RestoreTransactionsAsync() override { return Task<bool>::FromResult(true); }
};

}  // namespace Vexo::Testing
