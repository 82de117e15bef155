/*
 * Decides whether to show a sign-in prompt, shows it and starts the sign-in the player picks.
 * RunAsync sets a session flag, and ReportProgressWasMade, subscribed through
 * ListenToProgressReports, writes the stored preference only while that flag is set. A report made
 * after one run therefore decides, through NeedRun, whether a later run shows the prompt.
 */
#include "game/Loading/AuthPleaseController.h"

#include <fmt/format.h>

#include <exception>
#include <optional>

#include "engine/prefs/PreferenceStore.h"
#include "engine/text/Parse.h"
#include "game/AppleSignIn/IAppleSignInService.h"
#include "game/Backend/SyncProgress.h"
#include "game/Debug.h"
#include "game/Facebook/FacebookSdk.h"
#include "game/Framework/Services.h"
#include "game/Framework/Shortcuts/Spawner.h"
#include "game/Gameplay/Dialogs/AppleConnectController.h"
#include "game/Gameplay/Dialogs/FaceBookConnectController.h"
#include "game/Loading/AuthPleaseView.h"
#include "game/UI/Controllers/MainMenuController.h"

namespace Vexo {

bool AuthPleaseController::IsProperAuth() {
    return FacebookSdk::IsLoggedIn() || Services::GetService<IAppleSignInService>()->IsLoggedIn();
}

bool AuthPleaseController::NeedRun() {
    // The default 0 is neither YES nor NO, so a player with nothing stored yet is not prompted.
    return !IsProperAuth() && Engine::Preferences::Store().GetInt(PREFS_WAS_AUTHED, 0) == NO;
}

void AuthPleaseController::ReportProgressWasMade() {
    if (!triedToRunAtThisSession_) return;
    const bool proper = IsProperAuth();
    Engine::Preferences::Store().SetInt(PREFS_WAS_AUTHED, proper ? YES : NO);
    Debug::Log(
        fmt::format("[AuthPleaseController] Progress made. Is proper auth = {0}.", Engine::BoolText(proper)));
}

void AuthPleaseController::ListenToProgressReports() {
    // Without this guard a second call would subscribe again and each report would be handled
    // twice.
    static bool listening = false;
    if (listening) return;
    listening = true;
    SyncProgress::OnProgressReported.Subscribe([] { ReportProgressWasMade(); });
}

Task<void> AuthPleaseController::RunAsync(CancellationToken) {
    // Set before the check so that reports are recorded even when no prompt is needed. Otherwise a
    // first launch, with nothing stored, could not record NO for a later one.
    triedToRunAtThisSession_ = true;
    if (!NeedRun()) {
        const bool notSignedIn = !IsProperAuth();
        const bool storedNo = Engine::Preferences::Store().GetInt(PREFS_WAS_AUTHED, 0) == NO;
        Debug::Log(fmt::format("[AuthPleaseController] No need to run (NeedRun = {0} && {1}).",
                               Engine::BoolText(notSignedIn), Engine::BoolText(storedNo)));
        co_return;
    }
    auto spawn = Spawner::SpawnAsync<AuthPleaseView>();
    const Engine::Ref<AuthPleaseView> view = co_await spawn;
    // Holds any exception until the view has been disposed, after which it is rethrown to the
    // caller.
    std::exception_ptr failure;
    try {
        Debug::Log("[AuthPleaseController] Show View.");
        // Stored before waiting for the answer, so quitting with the prompt open also counts as
        // having seen it.
        Engine::Preferences::Store().SetInt(PREFS_WAS_AUTHED, YES);
        auto ask = view->ShowAsync();
        const bool yes = co_await ask;
        if (yes) {
            if (Services::GetService<IAppleSignInService>()->IsPlatformSupported()) {
                Debug::Log("[AuthPleaseController] Yes click, Apple supported.");
                auto choose = view->ShowAuthOptionsAsync();
                const std::optional<int> choice = co_await choose;
                // The numbers are positions in the view's authButtons, so the order there must
                // stay Facebook, then Apple. A close button gives an empty optional, which equals
                // neither number and starts nothing.
                if (choice == 0)
                    SignInWithFacebook();
                else if (choice == 1)
                    SignInWithApple();
            } else {
                Debug::Log("[AuthPleaseController] Yes click, Apple not supported.");
                SignInWithFacebook();
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    Debug::Log("[AuthPleaseController] Hide View.");
    // The reference can be empty by now if the view was destroyed during the wait.
    if (auto* shown = view.Get()) shown->Dispose();
    if (failure) std::rethrow_exception(failure);
}

void AuthPleaseController::SignInWithFacebook() {
    Debug::Log("[AuthPleaseController] Went to Facebook.");
    FaceBookConnectController::RunAndRouteTo<MainMenuController>();
    Debug::Log("[AuthPleaseController] Returned from Facebook.");
}

void AuthPleaseController::SignInWithApple() {
    // Nothing is awaited here, so the closing log line marks the return of the call, not the end
    // of the sign-in.
    Debug::Log("[AuthPleaseController] Went to Apple (not waiting).");
    AppleConnectController::RunAndRouteTo<MainMenuController>();
    Debug::Log("[AuthPleaseController] Returned from Apple.");
}

}  // namespace Vexo
