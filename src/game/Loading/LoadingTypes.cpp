/*
 * Hands the five view classes of the loading flow to the component registry, one Register call per
 * class, so a further template view needs a line of its own here.
 */
#include "game/Loading/LoadingTypes.h"

#include "engine/templates/ComponentTypes.h"
#include "game/Loading/AuthPleaseView.h"
#include "game/Loading/LoadingOverlay.h"
#include "game/Loading/LoadingView.h"
#include "game/Loading/LogoView.h"
#include "game/Loading/NewVersionPopupView.h"

namespace Vexo {

void RegisterLoadingTypes() {
    Engine::ComponentTypes::Register<AuthPleaseView>();
    Engine::ComponentTypes::Register<LoadingOverlay>();
    Engine::ComponentTypes::Register<LoadingView>();
    Engine::ComponentTypes::Register<LogoView>();
    Engine::ComponentTypes::Register<NewVersionPopupView>();
}

}  // namespace Vexo
