#include "game/PreStartup.h"

#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/async/Scheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/templates/ViewTemplate.h"
#include "game/AppConfig/IAppConfigProvider.h"
#include "game/Debug.h"
#include "game/Framework/GameState/IGameStateProvider.h"
#include "game/Framework/Router/IRouter.h"
#include "game/Framework/Services.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Gameplay/IGameplayStatesService.h"
#include "game/Loading/InitialLoadingController.h"
#include "game/Loading/LoadingView.h"
#include "game/Loading/LogoView.h"
#include "game/Models/AppConfig.h"
#include "game/Models/GameState.h"
#include "game/Models/Level.h"
#include "game/Models/LevelSharedData.h"
#include "game/Startup.h"
#include "game/UI/Modules/SettingsModule.h"
#include "game/UI/SafeArea/SafeAreaModule.h"

namespace Vexo {

namespace {

Task<void> BootRoutine(Engine::Ref<PreStartup> self) {
    co_await Async::NextFrame();
    // Nothing to warm up: the renderer has no shader programs to compile ahead of use.
    if (!self) co_return;
    BuildScenes::Load(BuildScenes::Main);
}

}  // namespace

void PreStartup::Start() {
    instance = Engine::Ref<PreStartup>(this);
    auto resource = Engine::Assets::Catalog().LoadBuiltIn<Engine::ViewTemplate>(BackgroundResource);
    if (resource && resource->root) {
        auto& copy = Engine::SceneObject::Instantiate(*resource->root);
        copy.DontDestroyOnLoad();
        background = Engine::Ref<Engine::SceneObject>(&copy);
    } else {
        Debug::LogError("[PreStartup] The built-in background is missing: " +
                        std::string(BackgroundResource));
    }
    // The boot object lives until the loading screen removes it with the background.
    Owner().DontDestroyOnLoad();
    Async::Forget(BootRoutine(Engine::Ref<PreStartup>(this)), Name);
}

void PreStartup::Destroy() {
    PreStartup* boot = instance.Get();
    if (boot == nullptr) return;
    if (boot->background) Engine::SceneObject::Destroy(*boot->background);
    Engine::SceneObject::Destroy(boot->Owner());
    instance = nullptr;
}

void CustomStartup::Start() {
    Async::Forget(Startup::MainAsync(), Name);
}

std::map<std::string, RoutedControllerType>& CustomStartup::ControllerTypes() {
    static std::map<std::string, RoutedControllerType> types = {
        {std::string(SimpleTypeName<InitialLoadingController>()),
         RoutedControllerType::Of<InitialLoadingController>()}};
    return types;
}

Task<void> CustomStartup::Run() {
    const auto found = ControllerTypes().find(controllerType);
    if (found == ControllerTypes().end())
        throw std::invalid_argument("[CustomStartup] No controller type is named \"" + controllerType + "\"");
    cts.emplace();
    const CancellationToken token = cts->Token();

    auto config = Services::GetService<IAppConfigProvider>()->GetAppConfig();
    auto levelData = SharedData::Get<LevelSharedData>();
    if (config && universeIndex > 0 && universeStart >= u'A' && universeStart <= u'Z')
        levelData->CurrentUniverse = config->GetUniverse(universeIndex, universeStart, universeEnd);
    if (config && !level.empty()) levelData->CurrentLevel = config->GetLevel(level);
    if (levelData->CurrentLevel) {
        // As the level-start popup does before a level: the tutorial or normal step states.
        const auto load = Services::GetService<IGameStateProvider>()->LoadStateAsync();
        const auto save = co_await load;
        bool anySpecial = false;
        Services::GetService<IGameplayStatesService>()->ResolveSpecialGameplayStates(
            *save, levelData->CurrentLevel->LevelNum(), anySpecial);
    }
    // As the loading screen does: the safe area first (the map's camera reads it), then the
    // overlay over the screen.
    auto safeArea = SharedData::Get<SafeAreaModule>()->InitAsync();
    co_await safeArea;
    Async::Forget(SharedData::Get<SettingsModule>()->InitAsync(), Name);
    std::shared_ptr<IRouter> router;
    try {
        router = Services::GetService<IRouter>();
    } catch (const ServiceNotFound&) {
    }
    if (router) {
        // Routed, the screen takes the place of the one on screen (the world map the start-up
        // ended on), which a second screen beside it would leave running underneath; the popups
        // of that screen close as on a confirmed home.
        SharedData::Get<SettingsModule>()->CancelScreen();
        router->RouteTo(found->second);
        auto stay = Async::WaitUntil([] { return false; }, token);
        co_await stay;
        co_return;
    }
    // The screen started here takes the loading screen's place, as a route would: a screen
    // drawn in the scene (the world map) lies under every canvas and would stay hidden.
    // Collected first: a disposal takes its root out of the scene.
    std::vector<Engine::Ref<View>> loadingViews;
    for (Engine::Scene* scene : Engine::SceneManager::Main().LoadedScenes())
        for (const auto& root : scene->Roots()) {
            View* view = root->GetComponent<LoadingView>();
            if (view == nullptr) view = root->GetComponent<LogoView>();
            if (view != nullptr && view->IsValid()) loadingViews.emplace_back(view);
        }
    for (auto& loading : loadingViews)
        if (auto* view = loading.Get()) view->Dispose();

    std::unique_ptr<IController<>> controller = found->second.Make();
    co_await controller->RunAsync(token);
}

void CustomStartup::Stop() {
    if (!cts) return;
    cts->Cancel();
    cts->Release();
    cts.reset();
}

void BuildScenes::Load(int buildIndex) {
    auto& scenes = Engine::SceneManager::Main();
    if (buildIndex == Boot) {
        scenes.LoadScene("Boot");
        Engine::SceneObject::Create("PreStartup", nullptr, Engine::TransformKind::Plain)
            .AddComponent<PreStartup>();
    } else if (buildIndex == Main) {
        scenes.LoadScene("Main");
        Engine::SceneObject::Create("CustomStartup", nullptr, Engine::TransformKind::Plain)
            .AddComponent<CustomStartup>();
    } else {
        Debug::LogError("[BuildScenes] No scene has build index " + std::to_string(buildIndex));
    }
}

}  // namespace Vexo
