/*
 * Registers SettingsModuleView with ComponentTypes, so the registration must run before a template
 * that uses it is loaded.
 */
#include "game/UI/Modules/ModuleTypes.h"

#include "engine/templates/ComponentTypes.h"
#include "game/UI/Modules/SettingsModuleView.h"

namespace Vexo {

void RegisterModuleTypes() {
    Engine::ComponentTypes::Register<SettingsModuleView>();
}

}  // namespace Vexo
