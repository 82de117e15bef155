/*
 * Registers LocalizeText with the engine's component types, so that view templates can name it.
 */
#include "game/Framework/Localization/LocalizationTypes.h"

#include "engine/templates/ComponentTypes.h"
#include "game/Framework/Localization/LocalizeText.h"

namespace Vexo {

void RegisterLocalizationTypes() {
    Engine::ComponentTypes::Register<LocalizeText>();
}

}  // namespace Vexo
