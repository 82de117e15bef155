#pragma once

#include <string>

namespace Vexo {

// One item of the runtime shop catalogue.
class ShopItem {
public:
    virtual ~ShopItem() = default;

    std::string Id;
    // Questions granted by the item; 0 for an item that sells something else.
    int Questions = 0;
};

// The display metadata of an item.
struct ShopItemMetadata {
    std::string Price;
};

}  // namespace Vexo
