/*
 * Carries out a connect run through the function pointers its owner fills in, so the same steps
 * serve each service. Control passes from the platform sign-in to the backend log-in and the
 * progress sync, or to the error popup when nobody is signed in. The platform log-in returns no
 * answer, so isLoggedIn is asked before it, after it and at the end.
 */
#include "game/Gameplay/Dialogs/SocialConnectFlow.h"

#include <fmt/format.h>

#include <exception>

#include "engine/async/Scheduler.h"
#include "engine/text/Parse.h"
#include "game/Backend/Backend.h"
#include "game/Debug.h"
#include "game/Framework/Pooling/ViewHandle.h"
#include "game/Gameplay/Dialogs/ErrorsPopupController.h"

namespace Vexo {

namespace {

// The loading overlay's template; its class stands on the screens' floor.
constexpr std::string_view OverlayKey = "LoadingOverlay";

Task<void> SignInAsync(Task<void> (*platformLogin)(), bool withOverlay) {
    ViewHandle<View> overlay;
    if (withOverlay) {
        auto spawn = SpawnViewAsync<View>(std::string(OverlayKey));
        overlay = co_await spawn;
    }
    std::exception_ptr failure;
    try {
        auto login = platformLogin();
        co_await login;
    } catch (...) {
        failure = std::current_exception();
    }
    // Taken down before the rethrow, so a failed sign-in does not leave the overlay on the screen.
    // Without an overlay the handle is simply empty.
    overlay.Dispose();
    if (failure) std::rethrow_exception(failure);
}

Task<void> LogInAndSyncAsync(Task<bool> (*backendLogin)(), ViewHandle<ISyncResultPopupView>& popup,
                             CancellationToken token) {
    auto login = backendLogin();
    // A false answer leads to the device log-in, a 0.2 s pause, a second try and another 0.2 s
    // pause. The second answer is not tested: the sync runs either way and its result sets the
    // popup's state. An exception skips the rest.
    if (!co_await login) {
        auto device = Backend::LoginWithDeviceIdAsync();
        co_await device;
        auto pause = Async::Delay(SocialConnectFlow::FallbackPauseSeconds);
        co_await pause;
        auto again = backendLogin();
        co_await again;
        auto secondPause = Async::Delay(SocialConnectFlow::FallbackPauseSeconds);
        co_await secondPause;
    }
    auto sync = Backend::SyncProgressAsync(true, false, {}, {});
    const bool synced = co_await sync;
    // The popup may be missing; the log-in and sync above run without it.
    if (popup)
        popup->SetState(synced ? ISyncResultPopupView::State::Success : ISyncResultPopupView::State::Failure);
    if (popup) {
        auto closed = popup->OnContinueAsync(token);
        co_await closed;
    }
}

}  // namespace

Task<bool> SocialConnectFlow::RunAsync(bool withOverlay, CancellationToken token) const {
    const bool signedIn = isLoggedIn();
    if (logsSignedInState)
        Debug::Log(fmt::format("[{}] IsLoggedIn = {}", className, Engine::BoolText(signedIn)));
    if (signedIn) co_return true;
    Debug::Log(fmt::format("[{}] Run", className));

    auto signIn = SignInAsync(platformLogin, withOverlay);
    co_await signIn;

    if (isLoggedIn()) {
        auto spawn = SpawnViewAsync<ISyncResultPopupView>();
        ViewHandle<ISyncResultPopupView> popup = co_await spawn;
        std::exception_ptr failure;
        try {
            if (popup) {
                popup->SetDescription(description);
                popup->SetState(ISyncResultPopupView::State::Loading);
            }
            auto work = LogInAndSyncAsync(backendLogin, popup, token);
            co_await work;
        } catch (...) {
            failure = std::current_exception();
        }
        popup.Dispose();
        if (failure) std::rethrow_exception(failure);
    } else {
        auto error = ErrorsPopupController::StartAsync(signInError, {});
        co_await error;
    }
    co_return isLoggedIn();
}

}  // namespace Vexo
