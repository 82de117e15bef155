#pragma once

namespace Vexo {

// The shared shop model.
//
// Stand-in: the shop catalogue, the store and the promotions are built by a later issue.
// Until then it carries only what the promotion-pack offer reads.
class Shop {
public:
    // False until the backend's promotions have been applied to the shop.
    bool IsPromoPackAvailable = false;
};

}  // namespace Vexo
