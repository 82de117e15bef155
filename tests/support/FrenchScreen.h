#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/Framework/Localization/LocalizationService.h"
#include "support/RecordingServices.h"
#include "support/SceneHarness.h"
#include "support/StateServices.h"

namespace Vexo::Testing {

// The game's own templates, French texts and art on the off-screen renderer at 540x960, over
// the state's services, with the sounds recorded: screens as a player sees them.
class FrenchScreen {
public:
    FrenchScreen();

    std::string Text(std::string_view key) const { return localization->GetText(key); }

    StateServices services;
    SceneHarness harness{SceneHarness::Options{540, 960, {}}};
    std::shared_ptr<LocalizationService> localization;
    std::shared_ptr<RecordingSoundSystem> sound = std::make_shared<RecordingSoundSystem>();
};

}  // namespace Vexo::Testing
