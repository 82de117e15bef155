/*
 * Sorts shop entries into three groups with fixed numeric values.
 */
#pragma once

namespace Vexo {

enum class ShopItemCategory { Bonuses = 0, Questions = 1, Other = 2 };

}  // namespace Vexo
