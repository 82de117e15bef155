#include "game/Loading/LoadingTypes.h"

#include "engine/templates/ComponentTypes.h"
#include "game/Loading/LoadingOverlay.h"
#include "game/Loading/LoadingView.h"

namespace Vexo {

void RegisterLoadingTypes() {
    Engine::ComponentTypes::Register<LoadingOverlay>();
    Engine::ComponentTypes::Register<LoadingView>();
}

}  // namespace Vexo
