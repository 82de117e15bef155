/*
 * Turns clicks on the overlay's buttons and route changes into actions. AttachNavigation, called
 * at the end of the build, subscribes to both and keeps the ids in navigation_; DetachNavigation
 * uses them to undo it. A route change goes through UpdateViewDelayed to UpdateView, which applies
 * what LayoutFor gives for the screen. Popups opened here run unawaited: the rules take the
 * overlay's shared token, which GoHomeAsync cancels before it routes, while the preferences have a
 * source of their own.
 */
#include <fmt/format.h>

#include <exception>
#include <optional>

#include "engine/async/Scheduler.h"
#include "game/Debug.h"
#include "game/Framework/Controller/ControllerRunner.h"
#include "game/Framework/GameState/IGameStateProvider.h"
#include "game/Framework/Router/IRouter.h"
#include "game/Framework/Services.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Gameplay/Dialogs/FadeToWhiteController.h"
#include "game/Gameplay/Dialogs/RulesPopupController.h"
#include "game/Gameplay/LevelController.h"
#include "game/Models/GameState.h"
#include "game/Models/Level.h"
#include "game/Models/LevelSharedData.h"
#include "game/Notifications/MailSender.h"
#include "game/UI/Controllers/GoBackConfirmationController.h"
#include "game/UI/Controllers/MainMenuController.h"
#include "game/UI/Controllers/PreferencesPopUpController.h"
#include "game/UI/Controllers/UniverseSelectController.h"
#include "game/UI/Controllers/WorldMapController.h"
#include "game/UI/Modules/SettingsModule.h"

// The overlay's navigation: help, review, preferences, home and back, and which of the
// screen-dependent buttons each screen shows.

namespace Vexo {

namespace {

// A missing button leaves the id at its old value, 0 on a fresh overlay, which DetachNavigation
// reads as nothing to undo. The handler is a member pointer called on the module fetched at click
// time.
void OnClick(Engine::Button* button, void (SettingsModule::*handler)(), std::uint64_t& subscription) {
    if (button == nullptr) return;
    subscription =
        button->OnClick.Subscribe([handler] { (SharedData::Get<SettingsModule>().get()->*handler)(); });
}

void SetShown(Engine::Button* button, bool shown) {
    if (button != nullptr) button->Owner().SetActive(shown);
}

}  // namespace

// The values stand in the order preferences, home, back, and the gear stays at Side unless given.
// No current screen counts as any other screen: it gets {false, false, true}, the back button
// alone.
SettingsModule::ScreenButtons SettingsModule::LayoutFor(const std::optional<TypeId>& screen) {
    if (screen && *screen == TypeId::Of<MainMenuController>()) return {true, false, false};
    if (screen && *screen == TypeId::Of<UniverseSelectController>()) return {false, true, false};
    if (screen && *screen == TypeId::Of<LevelController>())
        return {false, false, true, SettingsModuleView::GearSpot::Header};
    return {false, false, true};
}

void SettingsModule::AttachNavigation(SettingsModuleView& view) {
    // Home and back share one handler; GoHomeAsync picks the destination from the current screen,
    // not from the button.
    OnClick(view.Home(), &SettingsModule::GoHome, navigation_.home);
    OnClick(view.Back(), &SettingsModule::GoHome, navigation_.back);
    OnClick(view.Help(), &SettingsModule::ShowHelp, navigation_.help);
    OnClick(view.Review(), &SettingsModule::ShowReview, navigation_.review);
    OnClick(view.Preferences(), &SettingsModule::ShowPreferences, navigation_.preferences);
    auto router = Services::GetService<IRouter>();
    navigation_.router = router->OnControllerChanged().Subscribe(
        [](TypeId screen) { SharedData::Get<SettingsModule>()->UpdateViewDelayed(screen); });
    navigation_.routerSubscribed = true;
    // The route that led to the current screen may have passed before the subscription, so its
    // layout is applied now, without the delay.
    UpdateView(router->Current());
}

void SettingsModule::DetachNavigation(SettingsModuleView& view) {
    const std::pair<Engine::Button*, std::uint64_t*> buttons[] = {
        {view.Home(), &navigation_.home},
        {view.Back(), &navigation_.back},
        {view.Help(), &navigation_.help},
        {view.Review(), &navigation_.review},
        {view.Preferences(), &navigation_.preferences}};
    // Each id is set back to 0 once handled, so a second detach does not unsubscribe it again.
    for (const auto& [button, subscription] : buttons) {
        if (button != nullptr && *subscription != 0) button->OnClick.Unsubscribe(*subscription);
        *subscription = 0;
    }
    // At the end of the run the router may be gone before the overlay.
    if (navigation_.routerSubscribed && Services::IsRegistered<IRouter>())
        Services::GetService<IRouter>()->OnControllerChanged().Unsubscribe(navigation_.router);
    navigation_.routerSubscribed = false;
}

void SettingsModule::UpdateViewDelayed(TypeId screen) {
    Async::Forget(WaitAndUpdateView(screen), Name);
}

// Each route has its own wait and none is cancelled: routes at 0 and 200 ms lay the buttons out at
// 500 and 700 ms. The module is fetched after the wait, and UpdateView does nothing if the overlay
// has lost its view by then.
Task<void> SettingsModule::WaitAndUpdateView(TypeId screen) {
    auto delay = Async::DelayMilliseconds(500);
    co_await delay;
    SharedData::Get<SettingsModule>()->UpdateView(screen);
}

void SettingsModule::UpdateView(const std::optional<TypeId>& screen) {
    auto* view = view_.Get();
    if (view == nullptr) return;
    const ScreenButtons layout = LayoutFor(screen);
    SetShown(view->Preferences(), layout.preferences);
    SetShown(view->Home(), layout.home);
    SetShown(view->Back(), layout.back);
    // A hidden overlay gets the gear's hidden position, so the gear does not appear on screen
    // before the next show.
    view->PlaceGear(layout.gear, visible_);
}

void SettingsModule::ShowHelp() {
    SetExpanded(false);
    // The runner ends a cancelled run quietly: a confirmed home or back just closes the rules.
    Async::Forget(RulesPopupController::StartAsync(SlidesShowMode::All, GetCancellationToken()), Name);
}

void SettingsModule::ShowReview() {
    SetExpanded(false);
    MailSender::SendReview();
}

void SettingsModule::ShowPreferences() {
    Async::Forget(ShowPreferencesAsync(), Name);
}

Task<void> SettingsModule::ShowPreferencesAsync() {
    // A local source instead of GetCancellationToken, so CancelScreen does not reach this popup.
    CancellationSource source;
    std::exception_ptr failure;
    try {
        PreferencesPopUpController popup;
        auto run = popup.RunAsync(source.Token());
        co_await run;
    } catch (...) {
        // The exception is held so that the source is cancelled and released after success and
        // failure alike; it is then thrown on to whoever holds the task.
        failure = std::current_exception();
    }
    source.Cancel();
    source.Release();
    if (failure) std::rethrow_exception(failure);
}

void SettingsModule::GoHome() {
    Async::Forget(GoHomeAsync(), Name);
}

// Goes up one screen: universe selection leads to the main menu, the world map to universe
// selection, a level usually to the world map. A screen not named here, or none, also leads to the
// world map. A refusal ends the task before anything is closed or routed.
Task<void> SettingsModule::GoHomeAsync() {
    auto ask = ControllerRunner::StartAsync<GoBackConfirmationController, bool>();
    const bool confirmed = co_await ask;
    if constexpr (Debug::isDebugBuild) Debug::Log(fmt::format("GoBack: {0}", confirmed ? "True" : "False"));
    if (!confirmed) co_return;
    auto self = SharedData::Get<SettingsModule>();
    self->CancelScreen();
    self->SetExpanded(false);
    auto router = Services::GetService<IRouter>();
    const std::optional<TypeId> current = router->Current();
    if (current && *current == TypeId::Of<UniverseSelectController>()) {
        router->RouteTo<MainMenuController>();
    } else if (current && *current == TypeId::Of<WorldMapController>()) {
        router->RouteTo<UniverseSelectController>();
    } else if (current && *current == TypeId::Of<LevelController>()) {
        // Read before the load is awaited, so the fade below depends on the level being left even
        // if CurrentLevel changes meanwhile.
        const std::shared_ptr<Level> level = SharedData::Get<LevelSharedData>()->CurrentLevel;
        auto load = Services::GetService<IGameStateProvider>()->LoadStateAsync();
        const std::shared_ptr<GameState> state = co_await load;
        // A state without such a level skips the world map, and the fade with it.
        if (!state->GetFurtherstLevel()) {
            router->RouteTo<UniverseSelectController>();
            co_return;
        }
        if (level && level->GetLevelType() == LevelType::Step2) {
            auto fade = FadeToWhiteController::StartAsync(0.5f);
            // Awaited, so the route to the world map starts only after the fade's task has ended.
            co_await fade;
        }
        router->RouteTo<WorldMapController>();
    } else {
        router->RouteTo<WorldMapController>();
    }
}

}  // namespace Vexo
