/*
 * Registers SceneView, so templates that name this component can be built.
 */
#include "game/Framework/Pooling/TemplateTypes.h"

#include "engine/templates/ComponentTypes.h"
#include "game/Framework/SceneView.h"

namespace Vexo {

void RegisterFrameworkTypes() {
    Engine::ComponentTypes::Register<SceneView>();
}

}  // namespace Vexo
