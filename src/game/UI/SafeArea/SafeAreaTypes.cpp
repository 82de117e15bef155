/*
 * Registers the safe-area components with the engine, so that templates can refer to them by type.
 */
#include "game/UI/SafeArea/SafeAreaTypes.h"

#include "engine/templates/ComponentTypes.h"
#include "game/UI/Extensions/ToggleSceneObjectHelper.h"
#include "game/UI/SafeArea/SafeAreaContent.h"
#include "game/UI/SafeArea/SafeAreaKeyboard.h"
#include "game/UI/SafeArea/SafeAreaModuleView.h"
#include "game/UI/SafeArea/SafeAreaShift.h"

namespace Vexo {

void RegisterSafeAreaTypes() {
    Engine::ComponentTypes::Register<SafeAreaModuleView>();
    Engine::ComponentTypes::Register<SafeAreaContent>();
    Engine::ComponentTypes::Register<SafeAreaKeyboard>();
    Engine::ComponentTypes::Register<SafeAreaShift>();
    // Belongs to the UI extensions, but is registered here; removing this function's call would
    // lose it too.
    Engine::ComponentTypes::Register<ToggleSceneObjectHelper>();
}

}  // namespace Vexo
