/*
 * Adds AppTrackingView to the engine's registry of component types, and does nothing else.
 */
#include "game/Framework/Analytics/AnalyticsTypes.h"

#include "engine/templates/ComponentTypes.h"
#include "game/Framework/Analytics/AppTrackingView.h"

namespace Vexo {

void RegisterAnalyticsTypes() {
    Engine::ComponentTypes::Register<AppTrackingView>();
}

}  // namespace Vexo
