/*
 * Registers the template types, loads the French texts by running the harness's clock, then
 * publishes the texts and the sound recorder through Services.
 */
#include "support/FrenchScreen.h"

#include "game/Framework/Configs/CatalogConfigProvider.h"
#include "game/Framework/Services.h"
#include "game/Framework/Sound/ISoundSystem.h"
#include "game/Startup.h"

namespace Vexo::Testing {

FrenchScreen::FrenchScreen() {
    Startup::RegisterTemplateTypes();
    auto texts = std::make_shared<LocalizationService>(std::make_shared<CatalogConfigProvider>());
    auto french = texts->SetLanguageAsync(SystemLanguage::French);
    // The texts are published only after this run of the language task.
    harness.Time().RunUntilDone(french, 100);
    Services::Register<ILocalizationService>(texts);
    Services::Register<ISoundSystem>(sound);
    localization = texts;
}

}  // namespace Vexo::Testing
