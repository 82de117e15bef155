#include "game/Framework/Shop/Shop.h"

namespace Vexo {

Task<void> Shop::InitAsync() {
    if (!init_) {
        isInitialized_ = true;
        init_ = Task<void>::CompletedTask();
    }
    return *init_;
}

Task<void> Shop::InitAsyncForced(bool) {
    init_.reset();
    return InitAsync();
}

void Shop::ApplyPromo() {
    // No promotions are received yet, so nothing changes.
    ++promoApplications_;
}

std::optional<std::vector<std::shared_ptr<ShopItem>>> Shop::GetAll() const {
    return catalogue_;
}

std::shared_ptr<ShopBonusPack> Shop::GetFirstBonusPackOfType(BonusType bonusType) const {
    if (!catalogue_) return nullptr;
    for (const auto& item : *catalogue_) {
        auto pack = std::dynamic_pointer_cast<ShopBonusPack>(item);
        if (pack && pack->bonusType == bonusType) return pack;
    }
    return nullptr;
}

std::optional<ShopItemMetadata> Shop::GetMetadata(std::string_view id) const {
    if (!catalogue_) return std::nullopt;
    for (const auto& item : *catalogue_)
        if (item && item->Id == id) return ShopItemMetadata{};
    return std::nullopt;
}

void Shop::SetCatalogue(std::vector<std::shared_ptr<ShopItem>> items) {
    catalogue_ = std::move(items);
}

}  // namespace Vexo
