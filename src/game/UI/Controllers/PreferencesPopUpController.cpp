/*
 * Runs the preferences popup as a loop: each pass sets the switches and the Facebook button, waits
 * for the first of eight player actions and handles it before the next pass. The index of the
 * winning wait selects the case, so the order of the waits and of Choice must agree. Closing and
 * account deletion end the loop, and so does an exception, which is held until the view is
 * disposed and the overlay is dealt with.
 */
#include "game/UI/Controllers/PreferencesPopUpController.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/async/Scheduler.h"
#include "engine/platform/IUrlOpener.h"
#include "game/Configs/PreferencesLinksConfig.h"
#include "game/Debug.h"
#include "game/Facebook/FacebookSdk.h"
#include "game/Framework/Configs/IConfigProvider.h"
#include "game/Framework/GameState/IGameStateProvider.h"
#include "game/Framework/Pooling/ISpawner.h"
#include "game/Framework/Services.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Framework/Sound/ISoundSystem.h"
#include "game/Gameplay/AsVoidTask.h"
#include "game/Gameplay/Dialogs/FaceBookConnectController.h"
#include "game/Gameplay/Dialogs/FaceBookDisconnectController.h"
#include "game/Gameplay/Dialogs/RulesPopupController.h"
#include "game/Models/GameState.h"
#include "game/UI/Controllers/CheatModuleController.h"
#include "game/UI/Controllers/DeleteAccountPopupController.h"
#include "game/UI/Extensions/ButtonExtensions.h"
#include "game/UI/Extensions/ToggleExtensions.h"
#include "game/UI/Modules/SettingsModule.h"
#include "game/UI/Views/PreferencesView.h"

namespace Vexo {

namespace {

// Values are positions in the WhenAny list of RunAsync: the seventh wait, on the delete button,
// gives 6, which is DeleteAccount. A wait inserted in one place only would run the wrong case.
enum Choice { Rules = 0, Faq, Notifications, Facebook, Credits, Tutorial, DeleteAccount, Close };

// One of the two pages of PreferencesLinksConfig, through the opener's allowed schemes.
Task<void> OpenPage(std::string PreferencesLinksConfig::*page) {
    auto load = Services::GetService<IConfigProvider>()->LoadConfigAsync<PreferencesLinksConfig>();
    const std::shared_ptr<PreferencesLinksConfig> links = co_await load;
    // A missing config ends the task normally, so the popup's loop carries on.
    if (!links) {
        Debug::LogError("[PreferencesPopUpController] PreferencesLinksConfig is missing");
        co_return;
    }
    // page picks which of the config's addresses to open; a refused open is logged and does not
    // end the popup either.
    if (!Services::GetService<Engine::IUrlOpener>()->Open((*links).*page))
        Debug::LogWarning("[PreferencesPopUpController] The page was not opened.");
}

// One switch of the preferences, stored through one load-modify-save.
Task<void> StoreSwitch(IGameStateProvider& states, bool GamePreferences::*flag, bool value) {
    // flag and value are captured by copy because the change may be applied after this function
    // has returned its task.
    return states.ModifyStateAsync([flag, value](GameState& state) { state.GamePreferences.*flag = value; });
}

}  // namespace

Task<void> PreferencesPopUpController::RunAsync(CancellationToken token) {
    gameStateProvider = Services::GetService<IGameStateProvider>();
    auto load = gameStateProvider->LoadStateAsync();
    gameState = co_await load;
    auto settings = SharedData::Get<SettingsModule>();
    settings->SetVisible(false);
    // Only the deletion takes the overlay over; any other ending shows it again.
    bool handedOver = false;
    // Holds an exception until the view is disposed and the overlay is back; only then does it go
    // on to the caller.
    std::exception_ptr failure;
    try {
        auto spawn = Services::GetService<ISpawner>()->SpawnAsync<PreferencesView>();
        view = co_await spawn;
        // Thrown inside the try, so the overlay hidden above is shown again.
        if (!view) throw std::runtime_error("[PreferencesPopUpController] PreferencesView is missing");
        // The tools are started detached, without the popup's token, so they neither end the pass
        // nor hold up the loop.
        view->OnDeveloperTools.Subscribe(
            [] { Async::Forget(CheatModuleController::StartAsync(), "PreferencesPopUpController"); });
        repeat = true;
        while (repeat) {
            {
                // Setting the switches from the loaded state is not a tap by the player, so sounds
                // are muted for this block only; the waits on their changes start after it.
                DisposableAction mute = Services::GetService<ISoundSystem>()->MuteSoundsScope();
                if (auto* toggle = view->SwitchNotifications().Get())
                    toggle->SetIsOnWithoutNotify(gameState->GamePreferences.NotificationsEnable);
                if (auto* toggle = view->Tutorial().Get())
                    toggle->SetIsOnWithoutNotify(gameState->GamePreferences.TutorialEnable);
                mute.Dispose();
            }
            view->SetFacebookButton(FacebookSdk::IsLoggedIn());
            // All waits of a pass take their token from this source, so the losing ones can be
            // cancelled together while the popup's own token stays as it is.
            CancellationSource pass(token);
            const CancellationToken t = pass.Token();
            auto rules = ButtonExtensions::OnClickAsync(view->Rules(), t);
            auto faq = ButtonExtensions::OnClickAsync(view->Faq(), t);
            auto notificationValue = ToggleExtensions::OnValueChangedAsync(view->SwitchNotifications(), t);
            auto facebook = ButtonExtensions::OnClickAsync(view->Facebook(), t);
            auto credits = ButtonExtensions::OnClickAsync(view->Credits(), t);
            auto tutorialValue = ToggleExtensions::OnValueChangedAsync(view->Tutorial(), t);
            auto remove = ButtonExtensions::OnClickAsync(view->DeleteAccount(), t);
            auto back = view->OnBack(t);
            auto first = Async::WhenAny({rules, faq, AsVoidTask(notificationValue), facebook, credits,
                                         AsVoidTask(tutorialValue), remove, AsVoidTask(back)});
            const int choice = co_await first;
            // Ends the losing waits before the choice is handled; otherwise they would linger
            // through the rules or the sign-in next to those of the following pass.
            pass.Cancel();
            pass.Release();
            switch (choice) {
                case Rules: {
                    auto slides = RulesPopupController::StartAsync(SlidesShowMode::All, {});
                    co_await slides;
                    break;
                }
                case Faq: {
                    auto open = OpenPage(&PreferencesLinksConfig::faqUrl);
                    co_await open;
                    break;
                }
                case Notifications: {
                    // The wait on this switch won the pass, so its result, the new value, is ready
                    // to read here.
                    auto change = StoreSwitch(*gameStateProvider, &GamePreferences::NotificationsEnable,
                                              notificationValue.Result());
                    co_await change;
                    break;
                }
                case Facebook:
                    // Asked again here, not remembered from the start of the pass, so the login
                    // state at the time of the tap decides.
                    if (FacebookSdk::IsLoggedIn()) {
                        auto signOut = FaceBookDisconnectController::StartAsync(token);
                        co_await signOut;
                    } else {
                        auto signIn = FaceBookConnectController::StartAsync(token);
                        co_await signIn;
                    }
                    break;
                case Credits: {
                    auto open = OpenPage(&PreferencesLinksConfig::creditsUrl);
                    co_await open;
                    break;
                }
                case Tutorial: {
                    auto change = StoreSwitch(*gameStateProvider, &GamePreferences::TutorialEnable,
                                              tutorialValue.Result());
                    co_await change;
                    break;
                }
                case DeleteAccount:
                    repeat = false;
                    handedOver = true;
                    // The subscription has to be in place before the Dispose below the loop, or
                    // the deletion popup would not be started. The lambda captures nothing, so it
                    // does not depend on this controller still existing.
                    view->AfterDispose.Subscribe([] {
                        Async::Forget(DeleteAccountPopupController::StartAsync(),
                                      "PreferencesPopUpController");
                    });
                    break;
                case Close:
                default:
                    repeat = false;
                    break;
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // view is empty when the spawn failed, hence the check.
    if (auto* shown = view.Get()) shown->Dispose();
    if (!handedOver) settings->SetVisible(true);
    if (failure) std::rethrow_exception(failure);
}

}  // namespace Vexo
