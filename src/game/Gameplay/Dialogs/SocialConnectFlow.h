#pragma once

#include <string_view>

#include "engine/async/Task.h"
#include "game/Gameplay/Views/ISyncResultPopupView.h"
#include "game/Models/ErrorType.h"

namespace Vexo {

// One connect run of a sign-in service: the platform sign-in (under the loading overlay when
// asked), then, with a player signed in, the backend log-in for that service with one fallback
// through the device log-in and a first sync shown in the sync-result popup; with nobody signed
// in, the error popup. The Facebook and Apple controllers differ only in what they hand over.
struct SocialConnectFlow {
    // The controller's name in its log lines.
    std::string_view className;
    bool (*isLoggedIn)() = nullptr;
    Task<void> (*platformLogin)() = nullptr;
    Task<bool> (*backendLogin)() = nullptr;
    ISyncResultPopupView::Description description = ISyncResultPopupView::Description::Facebook;
    ErrorType signInError = ErrorType::Unknown;
    // Whether the run starts by logging the signed-in state it tests.
    bool logsSignedInState = false;

    // The pause after each fallback log-in, in scaled game time.
    static constexpr double FallbackPauseSeconds = 0.2;

    // Answers whether a player is signed in at the end. A player already signed in ends the
    // run at once: no overlay, no popup, no backend call. The backend calls and the error
    // popup run to their end whatever the token does; only the wait for a close click takes it.
    // The overlay and the popup go on every path.
    Task<bool> RunAsync(bool withOverlay, CancellationToken token) const;
};

}  // namespace Vexo
