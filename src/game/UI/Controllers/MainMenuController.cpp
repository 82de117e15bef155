#include "game/UI/Controllers/MainMenuController.h"

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/async/Scheduler.h"
#include "game/AppConfig/IAppConfigProvider.h"
#include "game/AppleSignIn/IAppleSignInService.h"
#include "game/Backend/GetCrosspromo.h"
#include "game/Facebook/FacebookSdk.h"
#include "game/Facebook/IFacebookService.h"
#include "game/Framework/Analytics/AnalyticsEvents.h"
#include "game/Framework/Analytics/IAnalyticsSystem.h"
#include "game/Framework/GameState/IGameStateProvider.h"
#include "game/Framework/Services.h"
#include "game/Framework/Shortcuts/Router.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Framework/Shortcuts/Spawner.h"
#include "game/Framework/Sound/Sound.h"
#include "game/Gameplay/Dialogs/AppleConnectController.h"
#include "game/Gameplay/Dialogs/FaceBookConnectController.h"
#include "game/Gameplay/IGameplayStatesService.h"
#include "game/Gameplay/LevelController.h"
#include "game/Models/AppConfig.h"
#include "game/Models/GameState.h"
#include "game/Models/LevelSharedData.h"
#include "game/UI/Controllers/CrossPromoPopupController.h"
#include "game/UI/Controllers/UniverseSelectController.h"
#include "game/UI/Extensions/ButtonExtensions.h"
#include "game/UI/Modules/AchievementsModule.h"
#include "game/UI/Views/MainMenuView.h"

namespace Vexo {

namespace {

using Next = std::function<void()>;

enum Choice { Play = 0, Facebook = 1, Crosspromo = 2, Apple = 3 };

void UpdateFacebookButton(MainMenuView& view) {
    // The SDK's own flag: the service keeps no sign-in state.
    view.ShowFacebookButton(!FacebookSdk::IsLoggedIn());
}

void UpdateAppleButton(MainMenuView& view, const IAppleSignInService& apple) {
    view.ShowAppleButton(!apple.IsLoggedIn());
}

void RouteToUniverseSelect() {
    Router::RouteTo<UniverseSelectController>();
}

void RouteToLevel() {
    Router::RouteTo<LevelController>();
}

void ConnectFacebook() {
    FaceBookConnectController::RunAndRouteTo<MainMenuController>();
}

void ConnectApple() {
    AppleConnectController::RunAndRouteTo<MainMenuController>();
}

// Universe selection once a level is completed; otherwise level 1, its first question paid.
Task<Next> PlayDecisionAsync() {
    AnalyticsEvents::SendPlayEvent(*Services::GetService<IAnalyticsSystem>());
    auto load = Services::GetService<IGameStateProvider>()->LoadStateAsync();
    const std::shared_ptr<GameState> state = co_await load;
    if (state->GetFurtherstCompletedLevel()) co_return Next(&RouteToUniverseSelect);

    const auto levelData = SharedData::Get<LevelSharedData>();
    bool anySpecial = false;
    Services::GetService<IGameplayStatesService>()->ResolveSpecialGameplayStates(*state, 1, anySpecial);
    if (!anySpecial) {
        const auto config = Services::GetService<IAppConfigProvider>()->GetAppConfig();
        const auto& worlds = config ? config->GetAllWorlds() : std::vector<std::shared_ptr<World>>{};
        if (worlds.empty() || !worlds.front() || worlds.front()->Levels.empty())
            throw std::runtime_error("[MainMenuController] The catalogue has no first level");
        levelData->CurrentLevel = worlds.front()->Levels.front();
    }
    levelData->PromisedToPayOneQuestion = true;
    co_return Next(&RouteToLevel);
}

// Waits for the player's choice, refreshing the buttons before each wait; answers the next
// screen, or none when the screen was cancelled.
Task<Next> ChooseAsync(Engine::Ref<MainMenuView> view, std::shared_ptr<IAppleSignInService> apple,
                       CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        if (!view) throw std::runtime_error("[MainMenuController] the menu view is gone");
        UpdateFacebookButton(*view);
        UpdateAppleButton(*view, *apple);
        Async::Forget(view->UpdateCrosspromoIcon(), MainMenuController::TypeName);
        std::vector<Engine::Ref<Engine::Button>> buttons;
        buttons.push_back(view->Play());
        buttons.push_back(view->ConnectToFacebook());
        buttons.push_back(view->Crosspromo());
        buttons.push_back(view->SignInWithApple());
        auto click = ButtonExtensions::OnFirstClickAsync(std::move(buttons), token);
        const int index = co_await click;
        switch (index) {
            case Play: {
                auto decide = PlayDecisionAsync();
                co_return co_await decide;
            }
            case Facebook:
                co_return Next(&ConnectFacebook);
            case Crosspromo: {
                auto popup = CrossPromoPopupController::StartAsync(token);
                co_await popup;
                break;
            }
            case Apple:
                co_return Next(&ConnectApple);
            default:
                break;
        }
    }
    co_return Next();
}

}  // namespace

Task<void> MainMenuController::RunAsync(CancellationToken token) {
    // A later route may have closed the screen before it opened: then nothing shows.
    token.ThrowIfCancellationRequested();
    Sound::Play("generique");
    auto facebook = Services::GetService<IFacebookService>();
    auto apple = Services::GetService<IAppleSignInService>();
    SharedData::Get<AchievementsModule>()->ReportProgress(AchievementType::date);
    auto spawn = Spawner::SpawnAsync<MainMenuView>();
    const Engine::Ref<MainMenuView> view = co_await spawn;
    if (!view) throw std::runtime_error("[MainMenuController] the menu view did not spawn");

    // From the spawn to the end of the run, the services' events and a new cross-promotion
    // offer update the menu, also while the cross-promotion popup is open.
    const auto onCrosspromo = GetCrosspromo::OnSuccess.Subscribe([view] {
        if (view) Async::Forget(view->UpdateCrosspromoIcon(), TypeName);
    });
    const auto onFacebook = facebook->OnLoginStatusChanged.Subscribe([view] {
        if (view) UpdateFacebookButton(*view);
    });
    // The service holds the handler: a weak hold keeps the two from holding each other.
    const auto onApple = apple->OnLoginStatusChanged.Subscribe([view, weak = std::weak_ptr(apple)] {
        const auto service = weak.lock();
        if (view && service) UpdateAppleButton(*view, *service);
    });

    Next next;
    std::exception_ptr failure;
    try {
        auto choose = ChooseAsync(view, apple, token);
        next = co_await choose;
    } catch (...) {
        failure = std::current_exception();
    }
    apple->OnLoginStatusChanged.Unsubscribe(onApple);
    facebook->OnLoginStatusChanged.Unsubscribe(onFacebook);
    GetCrosspromo::OnSuccess.Unsubscribe(onCrosspromo);
    if (auto* shown = view.Get()) {
        // The next screen starts once the view is back with the spawner.
        if (next && !failure) shown->AfterDispose.Subscribe(next);
        shown->Dispose();
    }
    // The router logs a failure and falls back to the loading screen; a cancellation it skips.
    if (failure) std::rethrow_exception(failure);
}

}  // namespace Vexo
