#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/Framework/Localization/LocalizationService.h"
#include "support/RecordingServices.h"
#include "support/SceneHarness.h"
#include "support/ScriptedShopService.h"
#include "support/StateServices.h"

namespace Vexo::Testing {

// The popups of the menus on the game's own templates: the off-screen scene, the shipped
// configuration assets and French texts, recorded sounds, a ready scripted store and the saved
// state's services (the catalogue of achievements is the test's, in `services.appConfig`).
class PopupScreen {
public:
    explicit PopupScreen(int width = 540, int height = 960);

    std::string Text(std::string_view key) const { return localization->GetText(key); }

    StateServices services;
    SceneHarness harness;
    std::shared_ptr<GameStateProvider> states;
    std::shared_ptr<LocalizationService> localization;
    std::shared_ptr<RecordingSoundSystem> sound = std::make_shared<RecordingSoundSystem>();
    std::shared_ptr<ScriptedShopService> store = std::make_shared<ScriptedShopService>();
};

}  // namespace Vexo::Testing
