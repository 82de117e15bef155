#include "game/Framework/Localization/LocalizationTypes.h"

#include "engine/scene/TemplateLoader.h"
#include "game/Framework/Localization/LocalizeText.h"

namespace Vexo {

void RegisterLocalizationTypes() {
    Engine::ComponentTypes::Register<LocalizeText>();
}

}  // namespace Vexo
