// The route to the main menu, up to the first frame drawn with Play interactable, at 1080 x
// 1920 on the game's own template and art, the menu opened once before. Each frame runs the
// updates, then lays out and draws into the off-screen surface. The menu is routed away and
// has gone back to the spawner between iterations, outside the timing; every route releases
// what nothing holds, as the game's router does. Warm: the catalogue keeps the released art
// within its budget, as in the game; ArtDrawnAnew: a catalogue that keeps nothing, so the menu's
// pictures are decoded (rasterised from SVG) at each opening.
// Run by hand: build/bench_main_menu
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/assets/FileAssetCatalog.h"
#include "engine/platform/DesktopStandIns.h"
#include "engine/platform/FileSecureStore.h"
#include "engine/platform/Paths.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/AppleSignIn/AppleSignInService.h"
#include "game/Facebook/FacebookConfig.h"
#include "game/Facebook/FacebookService.h"
#include "game/Framework/Configs/CatalogConfigProvider.h"
#include "game/Framework/Localization/LocalizationService.h"
#include "game/Framework/Router/SimpleRouter.h"
#include "game/Gameplay/Tutorial/TutorialStates.h"
#include "game/SpriteProvider/UniversalSpriteProvider.h"
#include "game/Startup.h"
#include "game/UI/Controllers/MainMenuController.h"
#include "support/RecordingAnalytics.h"
#include "support/RecordingServices.h"
#include "support/SceneHarness.h"
#include "support/StateServices.h"

using namespace Vexo;

namespace {

// Where the menu goes between iterations.
struct IdleScreen final : IController<> {
    static constexpr std::string_view TypeName = "IdleScreen";
    Task<void> RunAsync(CancellationToken) override { return Task<void>::CompletedTask(); }
};

class MenuBench {
public:
    // With `keepArt` the catalogue keeps released pictures within its budget, as the game's
    // does; without, it keeps none and the menu's art is decoded anew at each opening.
    explicit MenuBench(bool keepArt) {
        if (!keepArt)
            Engine::Assets::SetCatalog(
                std::make_shared<Engine::FileAssetCatalog>(Engine::Paths::AssetsPath(), 0));
        Startup::RegisterTemplateTypes();
        stateProvider = state.RegisterStateProvider();
        router = std::make_shared<SimpleRouter<IdleScreen>>(RouterPlatform::Engine());
        Services::Register<IRouter>(router);
        auto texts = std::make_shared<LocalizationService>(std::make_shared<CatalogConfigProvider>());
        auto french = texts->SetLanguageAsync(SystemLanguage::French);
        harness.Time().RunUntilDone(french, 100);
        Services::Register<ILocalizationService>(texts);
        Services::Register<ISoundSystem>(std::make_shared<Testing::RecordingSoundSystem>());
        Services::Register<IAnalyticsSystem>(std::make_shared<Testing::RecordingAnalytics>());
        Services::Register<ISpriteProvider>(std::make_shared<UniversalSpriteProvider>());
        Services::Register<IGameplayStatesService>(std::make_shared<TutorialStates>());
        Services::Register<Engine::ISocialNetworkSdk>(
            std::make_shared<Engine::DesktopSocialNetworkSdk>(Engine::PlatformStandInsConfig::Social{}));
        Services::Register<Engine::IPlatformSignIn>(std::make_shared<Engine::DesktopPlatformSignIn>(
            Engine::PlatformStandInsConfig::PlatformSignIn{}));
        Services::Register<Engine::ISecureStore>(
            std::make_shared<Engine::FileSecureStore>(state.folder / "secure.json"));
        state.configs->Add<FacebookConfig>("FacebookConfig", R"({"releaseAppId": "42"})");
        Services::Register<IFacebookService>(std::make_shared<FacebookService>());
        Services::Register<IAppleSignInService>(std::make_shared<AppleSignInService>());
    }

    // Routes to the menu and runs frames, each drawn, until Play takes a tap; answers whether
    // it did within a second of frames.
    bool OpenMenu() {
        router->RouteTo<MainMenuController>();
        for (int frame = 0; frame < 30; ++frame) {
            harness.Frames(1);
            harness.Render();
            if (PlayInteractable()) {
                frames = frame + 1;
                return true;
            }
        }
        return false;
    }
    int frames = 0;

    // Routes away and runs frames until the menu has hidden and gone back to the spawner.
    void Leave() {
        router->RouteTo<IdleScreen>();
        for (int frame = 0; frame < 90 && harness.Find("MainMenuView") != nullptr; ++frame) harness.Frames(1);
    }

private:
    bool PlayInteractable() const {
        auto* play = harness.Find("MainMenuView/Play");
        auto* button = play == nullptr ? nullptr : play->GetComponent<Engine::Button>();
        return button != nullptr && play->ActiveInHierarchy() && button->IsInteractable();
    }

    Testing::StateServices state;
    Testing::SceneHarness harness{Testing::SceneHarness::Options{1080, 1920, {}}};
    std::shared_ptr<GameStateProvider> stateProvider;
    std::shared_ptr<SimpleRouter<IdleScreen>> router;
};

void RouteToMainMenu(benchmark::State& state, bool keepArt) {
    MenuBench bench(keepArt);
    if (!bench.OpenMenu()) {
        state.SkipWithError("the menu did not open");
        return;
    }
    bench.Leave();
    for (auto _ : state) {
        if (!bench.OpenMenu()) {
            state.SkipWithError("Play never took a tap");
            return;
        }
        state.PauseTiming();
        state.counters["frames"] = bench.frames;
        bench.Leave();
        state.ResumeTiming();
    }
}

void BM_RouteToMainMenuWarm(benchmark::State& state) {
    RouteToMainMenu(state, true);
}

void BM_RouteToMainMenuArtDrawnAnew(benchmark::State& state) {
    RouteToMainMenu(state, false);
    Engine::Assets::SetCatalog(nullptr);  // the process's own again
}

}  // namespace

BENCHMARK(BM_RouteToMainMenuWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RouteToMainMenuArtDrawnAnew)->Unit(benchmark::kMillisecond);
