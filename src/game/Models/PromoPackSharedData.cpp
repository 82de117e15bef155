/*
 * Combines one object's flags with a shop callback that is shared by the whole process.
 */
#include "game/Models/PromoPackSharedData.h"

#include <utility>

namespace Vexo {

namespace {

std::function<bool()>& ShopOffer() {
    static std::function<bool()> offer;
    return offer;
}

}  // namespace

void PromoPackSharedData::SetShopOffer(std::function<bool()> offer) {
    ShopOffer() = std::move(offer);
}

bool PromoPackSharedData::IsAvailable() const {
    const auto& offer = ShopOffer();
    // The callback is tested first because calling an empty std::function throws.
    return !WasBoughtDuringThisSession && offer && offer() && !WasShown;
}

}  // namespace Vexo
