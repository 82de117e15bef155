#pragma once

#include <memory>

#include "engine/platform/DesktopInAppStore.h"
#include "game/Framework/GameState/GameStateProvider.h"
#include "support/RecordingServices.h"
#include "support/SceneHarness.h"
#include "support/StateServices.h"

namespace Vexo::Testing {

// The shop's popups on the off-screen renderer at 540 x 960, over the shipped catalogue, texts
// and art, scripted ads, the demonstration store (answering in a tenth of a second, its card
// registered) behind the store service, and a state of 7 questions whose refill clock runs on
// the shipped rules (15 at most, one every 300 s). The shop is loaded.
class ShopScreen {
public:
    ShopScreen();

    // Sets the question stock of the shared state.
    void Stock(int questions);

    StateServices services;
    SceneHarness harness{SceneHarness::Options{540, 960, {}}};
    std::shared_ptr<GameStateProvider> provider;
    std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
    std::shared_ptr<Engine::DesktopInAppStore> store;
};

}  // namespace Vexo::Testing
