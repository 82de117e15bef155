#pragma once

#include <string_view>
#include <tuple>

#include "game/Framework/Shop/ShopItem.h"

namespace Vexo {

// The promotion pack: questions and some of each bonus, sold only through its offer.
class ShopPromoPack final : public ShopItem {
public:
    static constexpr std::string_view AssetTypeName = "ShopPromoPack";
    // The catalogue id the offer sells.
    static constexpr std::string_view PackId = "pack_promo";

    int questionsAmount = 15;
    int bonusesAmount = 3;

    int QuestionsAmount() const { return questionsAmount; }
    int BonusesAmount() const { return bonusesAmount; }

    Task<void> HandlePurchase() override;

    static constexpr auto Fields() {
        return std::tuple_cat(
            ShopItem::Fields(),
            std::make_tuple(Engine::Field("questionsAmount", &ShopPromoPack::questionsAmount),
                            Engine::Field("bonusesAmount", &ShopPromoPack::bonusesAmount)));
    }
};

}  // namespace Vexo
