/*
 * Registers the card view DesktopAdView with the engine's table of component types.
 */
#include "game/Framework/Ads/AdsTypes.h"

#include "engine/templates/ComponentTypes.h"
#include "game/Framework/Ads/DesktopAdView.h"

namespace Vexo {

void RegisterAdsTypes() {
    Engine::ComponentTypes::Register<DesktopAdView>();
}

}  // namespace Vexo
