#pragma once

#include <string_view>

#include "game/Framework/Shop/ShopItem.h"

namespace Vexo {

// The access to the current level's mission: buying it records the mission as won.
class ShopAcessPack final : public ShopItem {
public:
    static constexpr std::string_view AssetTypeName = "ShopAcessPack";

    Task<void> HandlePurchase() override;

    static constexpr auto Fields() { return ShopItem::Fields(); }
};

}  // namespace Vexo
