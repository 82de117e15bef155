/*
 * Brings the game from process start to a loaded state. MainAsync applies the settings, registers
 * the services, sets the language and routes to the loading screen; the hook set in LinkFloors
 * then lets that screen call InitServices. InitServices runs a backend and a content branch side
 * by side over one shared StartupState, and the backend branch waits for the content branch
 * midway. Registration has to come before anything that asks Services for an object. A failure in
 * MainAsync ends on a plain error screen, while a failed branch makes InitServices throw.
 */
#include "game/Startup.h"

#include <fmt/format.h>

#include "engine/async/Scheduler.h"
#include "engine/log/ErrorText.h"
#include "engine/platform/Application.h"
#include "engine/platform/DesktopAdNetworkSdk.h"
#include "engine/platform/DesktopInAppStore.h"
#include "engine/platform/DesktopStandIns.h"
#include "engine/platform/FileSecureStore.h"
#include "engine/platform/XdgUrlOpener.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Parse.h"
#include "engine/time/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Analysis/AnalyzeLoading.h"
#include "game/Analysis/DummyLocalLogService.h"
#include "game/Analysis/ILogService.h"
#include "game/Analysis/LoadingLogService.h"
#include "game/AppConfig/AppConfigProvider.h"
#include "game/AppConfig/IAppConfigProvider.h"
#include "game/AppleSignIn/AppleSignInService.h"
#include "game/Backend/Backend.h"
#include "game/Backend/Endpoints/AdSettings/AdScenario.h"
#include "game/Backend/Endpoints/Content/UpdateConfigStateProvider.h"
#include "game/Backend/UpdateContent.h"
#include "game/Configs/GameplayConfig/GameplayConfigProvider.h"
#include "game/Debug.h"
#include "game/Facebook/FacebookService.h"
#include "game/Framework/Ads/AdsTypes.h"
#include "game/Framework/Ads/DesktopAdPresenter.h"
#include "game/Framework/Ads/IAdsSystem.h"
#include "game/Framework/Ads/MobileAdsComponentSystem.h"
#include "game/Framework/Analytics/AnalyticsTypes.h"
#include "game/Framework/Analytics/AppTrackingController.h"
#include "game/Framework/Analytics/AttributionAnalytics.h"
#include "game/Framework/Configs/CatalogConfigProvider.h"
#include "game/Framework/GameState/GameStateProvider.h"
#include "game/Framework/GameState/QuestionsTimer.h"
#include "game/Framework/LoadingSequence.h"
#include "game/Framework/Localization/LocalizationService.h"
#include "game/Framework/Localization/LocalizationTypes.h"
#include "game/Framework/Pooling/AssetTemplateCatalog.h"
#include "game/Framework/Pooling/BuiltInTemplateCreateObjectHandler.h"
#include "game/Framework/Pooling/CatalogTemplateCreateObjectHandler.h"
#include "game/Framework/Pooling/SceneObjectEnableDisableHandler.h"
#include "game/Framework/Pooling/SimpleSpawner.h"
#include "game/Framework/Pooling/TemplateTypes.h"
#include "game/Framework/Router/SimpleRouter.h"
#include "game/Framework/SaveSystem/PreferencesSaveSystem.h"
#include "game/Framework/Services.h"
#include "game/Framework/SharedData/SharedDataProvider.h"
#include "game/Framework/Shop/Shop.h"
#include "game/Framework/Shop/StoreService.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Framework/Sound/SoundSystem.h"
#include "game/Framework/Sound/SoundTypes.h"
#include "game/Gameplay/Dialogs/ConnectAndReturn.h"
#include "game/Gameplay/LevelController.h"
#include "game/Gameplay/MapScreens.h"
#include "game/Gameplay/Missions/MissionController.h"
#include "game/Gameplay/Tutorial/TutorialStates.h"
#include "game/Grids/GridsProviderConfig.h"
#include "game/JSON/JsonService.h"
#include "game/LegacySaveData/LegacySaveDataImporter.h"
#include "game/Loading/AuthPleaseController.h"
#include "game/Loading/InitialLoadingController.h"
#include "game/Loading/LoadingTypes.h"
#include "game/Models/GameState.h"
#include "game/Models/GameStateLinks.h"
#include "game/Models/PromoPackSharedData.h"
#include "game/Notifications/PushNotifications.h"
#include "game/PreStartup.h"
#include "game/Questions/QuestionProviderConfig.h"
#include "game/Scripts/ScriptsTypes.h"
#include "game/SpriteProvider/UniversalSpriteProvider.h"
#include "game/Startup/ParallelProgressReporter.h"
#include "game/UI/AchievementViews/AchievementViewTypes.h"
#include "game/UI/Animation/AnimationComponentTypes.h"
#include "game/UI/CanvasEnableDisableHandler.h"
#include "game/UI/Controllers/MainMenuController.h"
#include "game/UI/Controllers/UniverseSelectController.h"
#include "game/UI/Controllers/WorldMapController.h"
#include "game/UI/Modules/AchievementsModule.h"
#include "game/UI/Modules/GameplaySubscriptions.h"
#include "game/UI/Modules/ModuleTypes.h"
#include "game/UI/Modules/SettingsModule.h"
#include "game/UI/SafeArea/SafeAreaTypes.h"
#include "game/UI/TutorialViews/TutorialViews.h"
#include "game/UI/Views/StoreConfirmCardView.h"
#include "game/UI/Views/ViewTypes.h"
#include "game/UI/WorldMap2D/WorldMapComponentTypes.h"

namespace Vexo {

namespace {

constexpr std::string_view ClassName = "Startup";

// Used for differences between two readings only, so the starting point of the clock does not
// matter.
double Realtime() {
    return Engine::Time::Clock().RealtimeSinceStartup();
}

// The state of one run of InitServices, shared by its two branches. A branch that ends with an
// error records it, so that nobody waits for ever on the flag it will never set.
struct StartupState {
    // Each flag is set only after the work of its branch has succeeded, and nothing here sets it
    // back to false.
    bool backendLoaded = false;
    bool isContentLoaded = false;
    std::exception_ptr backendError;
    std::exception_ptr contentError;

    // Filled by InitServices before either branch starts, so the branches can use these without
    // looking them up again.
    std::shared_ptr<ISoundSystem> sound;
    std::shared_ptr<IQuestionsProvider> questions;
    std::shared_ptr<IGridsProvider> grids;
    std::shared_ptr<IAppConfigProvider> appconfig;
    std::shared_ptr<IFacebookService> facebook;
    std::shared_ptr<IAppleSignInService> apple;
    std::shared_ptr<IAdsSystem> adsSystem;
    std::shared_ptr<QuestionsTimer> qTimer;
    std::shared_ptr<IGameStateProvider> gameStateProvider;
    std::shared_ptr<ILogService> backendLog;
    std::shared_ptr<IAnalyticsSystem> analytics;
    // Held here so that a branch still running can never report into a reporter that is gone.
    std::shared_ptr<Startup::ParallelProgressReporter> reporter;

    // True on success or failure. With backendLoaded false and backendError set, the branch still
    // counts as ended, and those waiting for it go on.
    bool BackendEnded() const { return backendLoaded || backendError != nullptr; }
    bool ContentEnded() const { return isContentLoaded || contentError != nullptr; }
};

// Keeps the short progress sync waiting until the log-ins are over, also when the branch
// fails on its way.
class LoginWindow {
public:
    LoginWindow() { Backend::BeginLogins(); }
    ~LoginWindow() { Close(); }
    LoginWindow(const LoginWindow&) = delete;
    LoginWindow& operator=(const LoginWindow&) = delete;
    // Can be called more than once: the flag lets only the first call reach EndLogins, so closing
    // by hand and then destroying the object still matches the single BeginLogins.
    void Close() {
        if (open_) Backend::EndLogins();
        open_ = false;
    }

private:
    bool open_ = true;
};

// Works in four stages: load the saved state, log in, wait for the content, then send the requests
// that update it. The log-ins overlap with the content loading, which is what makes the two
// branches worth running together.
Task<void> BackendBranch(std::shared_ptr<StartupState> s, Progress p) {
    LoginWindow logins;
    AnalyzeLoading::BackendLoadingStarted();
    std::shared_ptr<GameState> state = co_await s->gameStateProvider->LoadStateAsync();
    // Both values are read before the log-ins and kept as copies, so the progress sync below is
    // told how the state looked when it was loaded, whatever the log-ins change in it.
    const bool hasVexoId = !state->UserData.VexoId.empty();
    const bool gameStarted = state->IsGameStarted;
    Debug::Log(fmt::format("[Startup] hasVexoId={} gameStarted={}", Engine::BoolText(hasVexoId),
                           Engine::BoolText(gameStarted)));
    AnalyzeLoading::BackendLoadingLocalDataPrepared();

    const double loginStart = Realtime();
    // The three log-ins run strictly one after another, Facebook, Apple, then device, each awaited
    // before the next begins.
    co_await Backend::LoginWithFacebookIdAsync({}, {});
    AnalyzeLoading::BackendLoginWithFacebook();
    const double afterFacebook = Realtime();

    // Apple sign-in has to finish its own set-up before the log-in that relies on it.
    co_await s->apple->InitAsync();
    co_await Backend::LoginWithAppleIdAsync({}, {});
    AnalyzeLoading::BackendLoginWithAppleId();
    const double afterApple = Realtime();

    co_await Backend::LoginWithDeviceIdAsync({}, {});
    AnalyzeLoading::BackendLoginWithDeviceId();
    const double afterDevice = Realtime();
    // Closed here and not at the end of the branch, or the window would stay open through the
    // content wait and all the requests.
    logins.Close();

    // Each figure is the gap between neighbouring readings: with readings of 2.0, 3.5, 3.7 and 5.0
    // seconds the waits are 1.5, 0.2 and 1.3, and the total is 3.0. The Apple figure includes its
    // set-up.
    Debug::Log(fmt::format("[Startup] (1/3) Login wait FB ID: {}", afterFacebook - loginStart));
    Debug::Log(fmt::format("[Startup] (2/3) Login wait Apple ID: {}", afterApple - afterFacebook));
    Debug::Log(fmt::format("[Startup] (3/3) Login wait Device ID: {}", afterDevice - afterApple));
    Debug::Log(fmt::format("[Startup] Login wait total: {}", afterDevice - loginStart));

    const double waitStart = Realtime();
    // Waits for the end of the content branch, not for its success, so a content failure does not
    // leave this branch hanging. The content branch does not wait for this one, so the two cannot
    // block each other.
    auto content = Async::WaitUntil([s] { return s->ContentEnded(); });
    co_await content;
    AnalyzeLoading::BackendFinishedWaitingForContent();
    Debug::Log(fmt::format("[Startup] [DEP] Content loading wait: {}", Realtime() - waitStart));

    const double callsStart = Realtime();
    Startup::ParallelProgressReporter calls(p);
    std::vector<Progress> sinks;
    // Four equal shares add up to 1. As this branch has 0.45 of the whole bar, one request
    // finishing moves the bar by 0.25 * 0.45 = 0.1125.
    for (int i = 0; i < 4; ++i) sinks.push_back(calls.AddChannel(0.25f));
    std::vector<Task<bool>> requests;
    // The two negated flags tell the sync about a player without an id and a game not started
    // before. They have to be the copies taken above, because IsGameStarted is set to true further
    // down.
    requests.push_back(Backend::SyncProgressAsync(!hasVexoId, !gameStarted, false, sinks[0], {}));
    requests.push_back(Backend::GetCrosspomoAsync(sinks[1], {}));
    requests.push_back(Backend::GetAdSettingsAsync(sinks[2], {}));
    requests.push_back(Backend::GetGlobalConfigAsync(sinks[3], {}));
    // The requests run together and their bool answers are dropped, so a request that answers
    // false does not stop the launch.
    co_await Async::WhenAll(std::move(requests));
    AnalyzeLoading::BackendUpdatedContent();

    // Set only after the requests, then saved. If the branch throws earlier, this line is not
    // reached and the flag is not written here.
    state->IsGameStarted = true;
    co_await s->gameStateProvider->SaveStateAsync(state);
    AnalyzeLoading::BackendLoaded();
    // Comes after the save, so whoever sees the flag can count on the state having been handed to
    // storage.
    s->backendLoaded = true;
    Debug::Log(fmt::format("[Startup] Backend content update wait: {}", Realtime() - callsStart));
    p.Report(1.0f);
}

// The update needs an initialised timer, so the two calls are tied together in one task that the
// content sequence can wait for.
Task<void> TimerStep(std::shared_ptr<QuestionsTimer> timer) {
    co_await timer->InitAsync();
    timer->UpdateState();
}

// The catalogue, with the content that earlier downloads brought laid over it: what was
// downloaded is played on every launch, offline too.
Task<void> CatalogueStep(std::shared_ptr<IAppConfigProvider> appconfig) {
    co_await appconfig->InitAsync();
    co_await UpdateContent::ApplyStoredStateAsync();
}

// Loads the local content as a sequence of steps and sets isContentLoaded at the end, which
// releases the backend branch from its wait. Any exception leaves the flag unset and is recorded
// by RunBranch.
Task<void> ContentBranch(std::shared_ptr<StartupState> s, Progress p) {
    const double start = Realtime();
    AnalyzeLoading::ContentLoadingStarted();

    LoadingSequence sequence;
    // Local copies let each step capture just the service it uses and keep it alive by itself.
    auto sound = s->sound;
    auto questions = s->questions;
    auto grids = s->grids;
    auto appconfig = s->appconfig;
    // The refill timer starts now, ahead of the steps before it; its step only waits for it.
    Task<void> timer = TimerStep(s->qTimer);
    // Steps are given as callables, so their work begins when the sequence calls them. The timer
    // step differs: it returns a task that is already running.
    sequence.Add(LoadingSequence::PlainStep([sound] { return sound->InitAsync("generique", "clic_down"); }))
        .Add(LoadingSequence::PlainStep([questions] { return questions->InitAsync(); }))
        .Add(LoadingSequence::ProgressStep([grids](Progress progress, CancellationToken token) {
            // The only step that takes a progress sink and a token, and so the only one able to
            // report from within its own work.
            return grids->InitAsync(std::move(progress), std::move(token));
        }))
        .Add(LoadingSequence::PlainStep([appconfig] { return CatalogueStep(appconfig); }))
        .Add(LoadingSequence::PlainStep([timer] { return timer; }))
        .Add(LoadingSequence::PlainStep([] { return LegacySaveDataImporter::LoadData(); }));
    co_await sequence.ExcecuteAsync(p, {}, false);

    AnalyzeLoading::ContentLoaded();
    s->isContentLoaded = true;
    Debug::Log(fmt::format("[Startup] content loading wait: {}", Realtime() - start));
}

// Runs a branch and keeps its error in the state instead of losing it.
Task<void> RunBranch(Task<void> branch, std::shared_ptr<StartupState> s, bool isBackend) {
    // Takes any exception, logs it and stores it under the branch it belongs to. The wrapper then
    // ends normally, and InitServices learns of the failure from the state, not from this task.
    try {
        co_await branch;
    } catch (...) {
        auto error = std::current_exception();
        Debug::LogError(fmt::format("[Startup] {} loading failed: {}", isBackend ? "Backend" : "Content",
                                    Engine::ErrorText(error)));
        (isBackend ? s->backendError : s->contentError) = error;
    }
}

Task<void> ThenAnalytics(std::shared_ptr<IAdsSystem> ads, std::shared_ptr<IAnalyticsSystem> analytics) {
    // Ads track the player too: they start only after the tracking-consent answer.
    co_await AppTrackingController::AnswerAsync();
    // Ads come before analytics, and an exception from the ads set-up leaves the analytics set-up
    // unreached.
    co_await ads->InitAsync();
    co_await analytics->InitAsync();
}

// The promotion is applied only once the shop has finished its set-up; calling ApplyPromo earlier
// would work on an uninitialised shop.
Task<void> ThenApplyPromo(std::shared_ptr<Shop> shop) {
    co_await shop->InitAsync();
    shop->ApplyPromo();
}

// The settings overlay built anew, then shown.
Task<void> BringOverlayBack(std::shared_ptr<SettingsModule> overlay) {
    // Set-up is awaited first so that the overlay is not shown half built.
    co_await overlay->InitAsync();
    overlay->SetVisible(true);
}

// The order matters: the language service exists only after registration, and the language is set
// before routing, so the first screen opens with French already chosen.
Task<void> MainRoutine() {
    Startup::InitAppSettings();
    co_await Startup::RegisterServices();
    AnalyzeLoading::ServicesRegistered();
    auto localization = Services::GetService<ILocalizationService>();
    co_await localization->SetLanguageAsync(SystemLanguage::French);
    Services::GetService<IRouter>()->RouteTo<InitialLoadingController>();
    AnalyzeLoading::LocalizationConfigRead();
}

}  // namespace

// The outermost handler of the launch. It does not rethrow, so a caller sees a normal end even
// when the launch failed and the error screen is up.
Task<void> Startup::MainAsync() {
    try {
        co_await MainRoutine();
    } catch (...) {
        const std::string reason = Engine::ErrorText(std::current_exception());
        Debug::LogError("[Startup] MainAsync failed: " + reason);
        ShowFatalError(reason);
    }
}

// Uses engine objects directly and no registered service or template, because the failure may have
// happened before those were set up.
void Startup::ShowFatalError(const std::string& message) {
    using namespace Engine;
    auto& root = SceneObject::Create("StartupError");
    root.DontDestroyOnLoad();
    // A high sorting order, meant to place the message over the game's other canvases.
    root.AddComponent<Canvas>().SetSortingOrder(32000);
    auto& cover = SceneObject::Create("Cover", &root);
    cover.GetRectTransform()->Stretch();
    cover.AddComponent<Image>().SetColor(Color::FromBytes(24, 16, 48));
    auto& label = SceneObject::Create("Message", &root);
    label.GetRectTransform()->Stretch(24, 24, 24, 24);
    auto& text = label.AddComponent<Text>();
    text.SetFontSize(28);
    text.SetWordWrapping(true);
    text.SetAlignment(TextAlignment::Center);
    // The raw error text follows the French sentence, so the player can pass it on.
    text.SetText("Le jeu n'a pas pu démarrer.\n" + message);
}

void Startup::RegisterTemplateTypes() {
    // A function-local static is initialised once, so later calls register nothing again. If one
    // of the registrations throws, the static stays uninitialised and the next call repeats the
    // whole list from the top.
    static const bool registered = [] {
        RegisterFrameworkTypes();
        RegisterAnimationComponentTypes();
        RegisterLocalizationTypes();
        RegisterSoundTypes();
        RegisterLoadingTypes();
        RegisterAnalyticsTypes();
        RegisterAdsTypes();
        RegisterScriptsTypes();
        RegisterViewTypes();
        RegisterSafeAreaTypes();
        RegisterModuleTypes();
        RegisterAchievementViewTypes();
        RegisterTutorialViewTypes();
        RegisterWorldMapComponentTypes();
        return true;
    }();
    (void)registered;
}

// Thirty frames a second leaves about 33 ms per frame. The other two settings keep the screen
// awake and let loads and timers carry on while the window is in the background.
void Startup::InitAppSettings() {
    Engine::Application::SetTargetFrameRate(30);
    Engine::Application::SetSleepTimeout(Engine::Application::NeverSleep);
    Engine::Application::SetRunInBackground(true);
}

// Hands callbacks to classes that then need not know the services or screens behind them. The
// callbacks look up their service when they are called, not here, so this can run before anything
// is registered.
void Startup::LinkFloors() {
    AdScenario::SetAdsRules(AdScenario::AdsRules{
        [] { return Services::GetService<IAdsSystem>()->DoesScenarioAllowInterstitial(); },
        [](AdScenarioType type) {
            return Services::GetService<IAdsSystem>()->DoesScenarioAllowRewarded(type);
        }});
    PromoPackSharedData::SetShopOffer([] { return SharedData::Get<Shop>()->OffersPromoPack(); });
    // Two hooks for the loading screen: one removes the pre-startup object, the other starts
    // InitServices with the screen's own progress sink.
    InitialLoadingController::SetWork(InitialLoadingController::Work{
        [] { PreStartup::Destroy(); }, [](Progress progress) { return InitServices(std::move(progress)); }});
    MapScreens::SetTypes(MapScreens::Types{RoutedControllerType::Of<WorldMapController>(),
                                           RoutedControllerType::Of<UniverseSelectController>()});
    ConnectAndReturn::SetOverlay(ConnectAndReturn::Overlay{
        [] {
            // The overlay is hidden before it is disposed. The second callback is its counterpart
            // and has to run the set-up again, since disposal came in between.
            auto overlay = SharedData::Get<SettingsModule>();
            overlay->SetVisible(false);
            overlay->Dispose();
        },
        []() -> Task<void> { return BringOverlayBack(SharedData::Get<SettingsModule>()); }});
    // InitialLoadingController is not in this list; the router gets it as its template argument in
    // RegisterServices.
    CustomStartup::RegisterControllerType<MainMenuController>();
    CustomStartup::RegisterControllerType<WorldMapController>();
    CustomStartup::RegisterControllerType<UniverseSelectController>();
    CustomStartup::RegisterControllerType<LevelController>();
    CustomStartup::RegisterControllerType<MissionController>();
}

void Startup::LinkGameState(GameStateLinks& links) {
    // The catalogue link is assigned and replaces what was there, while the two events below use
    // += and so add to the existing subscribers.
    links.Catalogue = [] { return Services::GetService<IAppConfigProvider>()->GetAppConfig(); };
    // Every write of the question count makes the refill timer look at its state again.
    links.OnQuestionsWritten += [] { SharedData::Get<QuestionsTimer>()->UpdateState(); };
    links.OnAchieved += [](std::shared_ptr<Achievement> achievement) {
        SharedData::Get<AchievementsModule>()->ShowBanner(achievement);
    };
}

// Links the callbacks first, then registers the services from the simple ones to those built on
// others. Everything here runs synchronously, and a service that is looked up during construction
// must already be registered above that point.
Task<void> Startup::RegisterServices() {
    LinkFloors();
    Services::Register<IRouter>(std::make_shared<SimpleRouter<InitialLoadingController>>());
    {
        // One catalogue object is shared by the outer loader and the built-in one it wraps, so
        // both work from the same templates.
        auto catalog = std::make_shared<AssetTemplateCatalog>();
        auto loader = std::make_shared<CatalogTemplateCreateObjectHandler>(
            std::make_shared<BuiltInTemplateCreateObjectHandler>(nullptr, catalog), catalog);
        auto showHide =
            std::make_shared<CanvasEnableDisableHandler>(std::make_shared<SceneObjectEnableDisableHandler>());
        Services::Register<ISpawner>(std::make_shared<SimpleSpawner>(loader, showHide));
    }
    Services::Register<IJsonService>(std::make_shared<JsonService>());
    Services::Register<ISaveSystem>(std::make_shared<PreferencesSaveSystem>());
    Services::Register<IConfigProvider>(std::make_shared<CatalogConfigProvider>());
    Services::Register<IGameplayConfigProvider>(std::make_shared<GameplayConfigProvider>());
    Services::Register<ILocalizationService>(std::make_shared<LocalizationService>());
    // Held by its concrete type to reach Links. The links are filled before registration, so code
    // that gets the provider from Services finds them in place.
    auto stateProvider = std::make_shared<GameStateProvider>();
    LinkGameState(stateProvider->Links());
    Services::Register<IGameStateProvider>(stateProvider);
    Services::Register<ISoundSystem>(std::make_shared<SoundSystem>());
    Services::Register<ISharedDataProvider>(std::make_shared<SharedDataProvider>());
    Services::Register<IQuestionsProvider>(std::make_shared<QuestionProviderConfig>());
    Services::Register<IGridsProvider>(std::make_shared<GridsProviderConfig>());
    Services::Register<IAppConfigProvider>(std::make_shared<AppConfigProvider>());
    {
        // The desktop has none of the phone platforms' SDKs: their stand-ins answer as
        // configs/PlatformStandIns.json says.
        const auto standIns = Engine::PlatformStandInsConfig::LoadDefault();
        Services::Register<Engine::ISocialNetworkSdk>(
            std::make_shared<Engine::DesktopSocialNetworkSdk>(standIns.social));
        Services::Register<Engine::IPlatformSignIn>(
            std::make_shared<Engine::DesktopPlatformSignIn>(standIns.platformSignIn));
        Services::Register<Engine::IAttributionSdk>(std::make_shared<Engine::DesktopAttributionSdk>());
        Services::Register<Engine::IPushSdk>(std::make_shared<Engine::DesktopPushSdk>(standIns.push));
        Services::Register<Engine::ITrackingConsent>(
            std::make_shared<Engine::DesktopTrackingConsent>(standIns.tracking));
        auto ads = std::make_shared<Engine::DesktopAdNetworkSdk>(standIns.ads);
        // The presenter is set before the SDK is registered, so nobody can fetch it without one.
        ads->SetPresenter(std::make_shared<DesktopAdPresenter>());
        Services::Register<Engine::IAdNetworkSdk>(ads);
        Services::Register<Engine::ISecureStore>(std::make_shared<Engine::FileSecureStore>());
        Services::Register<Engine::IUrlOpener>(std::make_shared<Engine::XdgUrlOpener>());
        Services::Register<Engine::IInAppStore>(std::make_shared<Engine::DesktopInAppStore>(standIns.store));
    }
    // The demonstration store asks the player on our card whether to buy.
    StoreConfirmCardView::RegisterWithDesktopStore();
    Services::Register<IAnalyticsSystem>(std::make_shared<AttributionAnalytics>());
    Services::Register<IFacebookService>(std::make_shared<FacebookService>());
    Services::Register<IAppleSignInService>(std::make_shared<AppleSignInService>());
    Services::Register<ISpriteProvider>(std::make_shared<UniversalSpriteProvider>());
    Services::Register<IUpdateConfigStateProvider>(std::make_shared<UpdateConfigStateProvider>());
    // Looks up the in-app store at once, so IInAppStore has to be registered before this line.
    Services::Register<IShopService>(
        std::make_shared<StoreService>(Services::GetService<Engine::IInAppStore>()));
    {
        // The component lives on its persistent object; the locator shares its lifetime.
        auto& ads = MobileAdsComponentSystem::Instance();
        // The aliasing constructor shares ownership with the pointer from shared_from_this while
        // pointing at the component itself. A separate shared pointer made from the raw address
        // would have its own count and delete the component a second time.
        std::shared_ptr<MobileAdsComponentSystem> shared(ads.shared_from_this(), &ads);
        Services::Register<IAdsSystem>(shared);
    }
    Services::Register<IGameplayStatesService>(std::make_shared<TutorialStates>());
    Services::Register<ILogService>(std::make_shared<LoadingLogService>());
    Services::Register<ILocalLogService>(std::make_shared<DummyLocalLogService>());
    // Comes after the registrations, so handlers that look up a service find it there.
    SubscribeModulesToGameplay();
    AuthPleaseController::ListenToProgressReports();
    // Nothing above waits, so the task is already complete and the caller goes straight on.
    return Task<void>::CompletedTask();
}

// Gathers the services, runs both branches, waits until both have ended and throws StartupFailed
// if either failed. Follow-up work that the player need not wait for is started only after
// success.
Task<void> Startup::InitServices(Progress progress) {
    auto s = std::make_shared<StartupState>();
    s->sound = Services::GetService<ISoundSystem>();
    s->questions = Services::GetService<IQuestionsProvider>();
    s->grids = Services::GetService<IGridsProvider>();
    s->appconfig = Services::GetService<IAppConfigProvider>();
    s->facebook = Services::GetService<IFacebookService>();
    s->apple = Services::GetService<IAppleSignInService>();
    s->adsSystem = Services::GetService<IAdsSystem>();
    s->qTimer = SharedData::Get<QuestionsTimer>();
    s->gameStateProvider = Services::GetService<IGameStateProvider>();
    s->backendLog = Services::GetService<ILogService>();
    s->analytics = Services::GetService<IAnalyticsSystem>();

    s->reporter = std::make_shared<ParallelProgressReporter>(progress);
    const double start = Realtime();
    AnalyzeLoading::ServicesLoadingStarted();

    // Not awaited, so a slow or failing Facebook set-up does not hold up InitServices itself.
    Async::Forget(s->facebook->InitAsync(), ClassName);

    // The shares 0.45 and 0.55 add up to 1: with the backend half done and the content finished,
    // the bar stands at 0.225 + 0.55 = 0.775.
    auto backendChannel = s->reporter->AddChannel(0.45f);
    Async::Forget(RunBranch(BackendBranch(s, backendChannel), s, true), ClassName);
    auto contentChannel = s->reporter->AddChannel(0.55f);
    Async::Forget(RunBranch(ContentBranch(s, contentChannel), s, false), ClassName);

    // Waits for both even when one has already failed, so no branch is still at work when the
    // error below is thrown.
    auto both = Async::WaitUntil([s] { return s->BackendEnded() && s->ContentEnded(); });
    co_await both;

    if (s->backendError || s->contentError) {
        // When both failed, the content error is the one reported; the backend error has already
        // been logged by RunBranch.
        const std::string branch = s->contentError ? "content" : "backend";
        throw StartupFailed("Loading of the " + branch + " failed: " +
                            Engine::ErrorText(s->contentError ? s->contentError : s->backendError));
    }
    AnalyzeLoading::BackendAndContentLoaded();

    Async::Forget(PushNotifications::InitAsync(), ClassName);
    // Left running because it first waits for the player's consent answer, which may take any
    // length of time.
    Async::Forget(ThenAnalytics(s->adsSystem, s->analytics), ClassName);
    Async::Forget(ThenApplyPromo(SharedData::Get<Shop>()), ClassName);
    // Disposed only after both branches have ended and the combined loading step has been
    // recorded.
    s->backendLog->Dispose();

    Debug::Log(fmt::format("[Startup] {} elapsed={}s.", "InitServices", Realtime() - start));
}

}  // namespace Vexo
