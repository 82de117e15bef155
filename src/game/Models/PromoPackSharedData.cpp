#include "game/Models/PromoPackSharedData.h"

#include "game/Framework/Shop/Shop.h"
#include "game/Framework/Shortcuts/SharedData.h"

namespace Vexo {

bool PromoPackSharedData::IsAvailable() const {
    return !WasBoughtDuringThisSession && SharedData::Get<Shop>()->IsPromoPackAvailable && !WasShown;
}

}  // namespace Vexo
