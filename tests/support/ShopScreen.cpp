/*
 * Sets up the services the shop needs, one on top of the other, and runs frames until each
 * asynchronous start is done before the next step uses it. The state provider, configuration,
 * texts, sound, ads and store come first; then the shop is loaded, the stock set and the refill
 * timer started. Stock works on the same provider, so it can be called again at a later point.
 */
#include "support/ShopScreen.h"

#include "game/Configs/GameplayConfig/GameplayConfigProvider.h"
#include "game/Framework/Ads/IAdsSystem.h"
#include "game/Framework/Configs/CatalogConfigProvider.h"
#include "game/Framework/GameState/QuestionsTimer.h"
#include "game/Framework/Localization/LocalizationService.h"
#include "game/Framework/Shop/Shop.h"
#include "game/Framework/Shop/StoreService.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Framework/Sound/ISoundSystem.h"
#include "game/Models/GameState.h"
#include "game/Startup.h"
#include "game/UI/Views/StoreConfirmCardView.h"

namespace Vexo::Testing {

ShopScreen::ShopScreen() {
    Startup::RegisterTemplateTypes();
    Startup::LinkFloors();
    provider = services.RegisterStateProvider();
    Services::Register<IConfigProvider>(std::make_shared<CatalogConfigProvider>());
    auto texts = std::make_shared<LocalizationService>(std::make_shared<CatalogConfigProvider>());
    auto french = texts->SetLanguageAsync(SystemLanguage::French);
    harness.Time().RunUntilDone(french, 100);
    Services::Register<ILocalizationService>(texts);
    Services::Register<ISoundSystem>(std::make_shared<RecordingSoundSystem>());
    Services::Register<IAdsSystem>(ads);
    auto config =
        Engine::PlatformStandInsConfig::Load(VEXO_SOURCE_DIR "/assets/configs/PlatformStandIns.json").store;
    config.prepareDelaySeconds = 0.1;
    config.purchaseDelaySeconds = 0.1;
    // Receipts go into the fixture's temporary folder, so purchases do not carry over from one
    // test to the next.
    store = std::make_shared<Engine::DesktopInAppStore>(config, services.folder / "receipts.json");
    Services::Register<Engine::IInAppStore>(store);
    // The service wraps the same store object that is registered above and held in the store
    // member.
    Services::Register<IShopService>(std::make_shared<StoreService>(store));
    StoreConfirmCardView::RegisterWithDesktopStore();
    auto init = SharedData::Get<Shop>()->InitAsync();
    // The limit is a number of frames, not seconds: 200 frames of 1/30 s are about 6.7 s, ample
    // for the 0.1 s prepare delay.
    harness.Time().RunUntilDone(init, 200);
    Stock(7);
    // The refill clock the not-enough popup counts down, on the shipped rules.
    Services::Register<IGameplayConfigProvider>(std::make_shared<GameplayConfigProvider>());
    auto timer = SharedData::Get<QuestionsTimer>()->InitAsync();
    harness.Time().RunUntilDone(timer, 100);
}

void ShopScreen::Stock(int questions) {
    // The load must be complete before its result is read, hence the frames run first.
    auto load = provider->LoadStateAsync();
    harness.Time().RunUntilDone(load, 10);
    load.Result()->SetQuestions(questions);
}

}  // namespace Vexo::Testing
