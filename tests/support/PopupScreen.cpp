/*
 * Registers the services the menu popups use, around a scene harness of the given size. Most are
 * built as members; the localization is loaded here, on the harness's virtual clock.
 */
#include "support/PopupScreen.h"

#include "game/Analysis/DummyLocalLogService.h"
#include "game/Framework/Configs/CatalogConfigProvider.h"
#include "game/Framework/Services.h"
#include "game/Framework/Sound/ISoundSystem.h"
#include "game/Startup.h"

namespace Vexo::Testing {

PopupScreen::PopupScreen(int width, int height) : harness(SceneHarness::Options{width, height, {}}) {
    Startup::RegisterTemplateTypes();
    Services::Register<IConfigProvider>(std::make_shared<CatalogConfigProvider>());
    states = services.RegisterStateProvider();
    localization = std::make_shared<LocalizationService>(std::make_shared<CatalogConfigProvider>());
    auto french = localization->SetLanguageAsync(SystemLanguage::French);
    // The load runs before the service is registered, so that popups spawned later find the French
    // texts.
    harness.Time().RunUntilDone(french, 100);
    Services::Register<ILocalizationService>(localization);
    Services::Register<ISoundSystem>(sound);
    Services::Register<IShopService>(store);
    // The loading milestones go nowhere, as in the game.
    Services::Register<ILocalLogService>(std::make_shared<DummyLocalLogService>());
}

}  // namespace Vexo::Testing
