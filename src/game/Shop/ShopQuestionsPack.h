#pragma once

#include <string_view>
#include <tuple>

#include "game/Framework/Shop/ShopItem.h"

namespace Vexo {

// Questions for the stock.
class ShopQuestionsPack final : public ShopItem {
public:
    static constexpr std::string_view AssetTypeName = "ShopQuestionsPack";

    int amount = 0;
    // The "before" amount a promotion shows beside the amount; 0 when there is none.
    int originalAmount = 0;

    int Amount() const { return amount; }
    int OriginalAmount() const { return originalAmount > 0 ? originalAmount : amount; }

    Task<void> HandlePurchase() override;

    static constexpr auto Fields() {
        return std::tuple_cat(
            ShopItem::Fields(),
            std::make_tuple(Engine::Field("amount", &ShopQuestionsPack::amount),
                            Engine::Field("originalAmount", &ShopQuestionsPack::originalAmount)));
    }
};

}  // namespace Vexo
