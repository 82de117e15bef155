/*
 * Runs the account deletion popup as one sequence: choice, wait screen, backend deletion, clean-up
 * on the device, success message. The saved game and the Apple sign-in are touched only after the
 * backend has reported success. DeleteAsync may return or throw at any step, because RunAsync owns
 * the view and does the closing work after it.
 */
#include "game/UI/Controllers/DeleteAccountPopupController.h"

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/async/Scheduler.h"
#include "game/AppleSignIn/IAppleSignInService.h"
#include "game/Backend/Backend.h"
#include "game/Framework/GameState/IGameStateProvider.h"
#include "game/Framework/Services.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Framework/Shortcuts/Spawner.h"
#include "game/Gameplay/Dialogs/ErrorsPopupController.h"
#include "game/UI/Extensions/ButtonExtensions.h"
#include "game/UI/Modules/SettingsModule.h"
#include "game/UI/Views/DeleteAccountPopupView.h"

namespace Vexo {

namespace {

// The values are the positions in which ChoiceAsync adds its choices; changing the order there
// means changing it here.
enum Choice { AppleId = 0, WholeAccount = 1, Closed = 2 };

// The service is taken as a shared pointer by value, so it stays alive across both awaits.
Task<void> DropAppleSignIn(std::shared_ptr<IAppleSignInService> apple) {
    if (apple->CanRefreshTokenBeRevoked()) {
        // A revoke that fails leaves the token with the backend; the sign-in goes all the same.
        auto revoke = apple->RevokeRefreshTokenAsync();
        co_await revoke;
    }
    auto logout = apple->FakeLogout();
    co_await logout;
}

// The first of the Apple-id choice, the warning's confirm and a close, in that order.
Task<int> ChoiceAsync(Engine::Ref<DeleteAccountPopupView> view, CancellationToken token) {
    // The choices are functions, not running tasks: FirstOfAsync starts each wait with the token
    // it hands over.
    std::vector<std::function<Task<void>(CancellationToken)>> choices;
    choices.emplace_back([view](CancellationToken each) { return view->SignOutAppleId(std::move(each)); });
    choices.emplace_back([view](CancellationToken each) { return view->DeleteSaveData(std::move(each)); });
    choices.emplace_back([view](CancellationToken each) { return view->CloseAsync(std::move(each)); });
    auto first = ButtonExtensions::FirstOfAsync(std::move(choices), std::move(token));
    co_return co_await first;
}

Task<void> DeleteAsync(Engine::Ref<DeleteAccountPopupView> view, std::shared_ptr<IAppleSignInService> apple,
                       bool isSignedInWithApple, CancellationToken token) {
    view->Show(isSignedInWithApple);
    auto choose = ChoiceAsync(view, token);
    const int choice = co_await choose;
    // Closing ends the run here, before anything is sent to the backend.
    if (choice != AppleId && choice != WholeAccount) co_return;
    const bool appleIdOnly = choice == AppleId;
    // The view may have gone during an await; the deletion goes on without it.
    if (view) view->ShowPleaseWait();
    // Once started, a deletion runs to the backend's answer.
    auto deletion =
        appleIdOnly ? Backend::DeleteAccountAppleAsync({}, {}) : Backend::DeleteAccountFullAsync({}, {});
    if (!co_await deletion) {
        auto error = ErrorsPopupController::StartAsync(ErrorType::InternetGeneric, {});
        co_await error;
        co_return;
    }
    // Removing only the Apple link keeps the saved game.
    if (!appleIdOnly) {
        auto reset = Services::GetService<IGameStateProvider>()->DeleteStateAsync();
        co_await reset;
    }
    // Skipped only for a whole-account deletion by a player who was not signed in with Apple when
    // the popup was started.
    if (appleIdOnly || isSignedInWithApple) {
        auto drop = DropAppleSignIn(apple);
        co_await drop;
    }
    // With the view gone, the deletion and clean-up are still complete; only the success message
    // is dropped.
    if (!view) co_return;
    view->ShowSuccess(appleIdOnly);
    auto closed = view->CloseAsync(token);
    co_await closed;
}

}  // namespace

Task<void> DeleteAccountPopupController::RunAsync(CancellationToken token) {
    // Returns ahead of the closing work below, so a refused start neither disposes the open popup
    // nor brings the overlay back.
    if (view_ && view_->IsValid()) co_return;
    std::exception_ptr failure;
    try {
        auto apple = Services::GetService<IAppleSignInService>();
        const bool isSignedInWithApple = apple->IsLoggedIn();
        auto spawn = Spawner::SpawnAsync<DeleteAccountPopupView>();
        view_ = co_await spawn;
        if (view_) {
            auto run = DeleteAsync(view_, apple, isSignedInWithApple, token);
            co_await run;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (auto* shown = view_.Get()) shown->Dispose();
    // Clearing the member lets the next start pass the check at the top.
    view_ = nullptr;
    // The overlay comes back on every ending: a popup that failed must not leave the screen
    // without it.
    SharedData::Get<SettingsModule>()->SetVisible(true);
    if (failure) std::rethrow_exception(failure);
}

}  // namespace Vexo
