/*
 * Registers the four tutorial overlays with the engine; they have no behaviour of their own beyond
 * what View gives them.
 */
#include "game/UI/TutorialViews/TutorialViews.h"

#include "engine/templates/ComponentTypes.h"

namespace Vexo {

void RegisterTutorialViewTypes() {
    Engine::ComponentTypes::Register<TutorialVexoerView>();
    Engine::ComponentTypes::Register<TutorialBonusBombView>();
    Engine::ComponentTypes::Register<TutorialBonusLetterView>();
    Engine::ComponentTypes::Register<TutorialBonusDefinitionView>();
}

}  // namespace Vexo
