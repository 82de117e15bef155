#pragma once

#include "game/Models/BonusType.h"
#include "game/Shop/ShopItem.h"

namespace Vexo {

// A pack of one bonus kind.
class ShopBonusPack final : public ShopItem {
public:
    BonusType bonusType = BonusType::None;
    int quantity = 0;
};

}  // namespace Vexo
