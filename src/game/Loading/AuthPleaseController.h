#pragma once

#include <string_view>

#include "game/Framework/Controller/IController.h"

namespace Vexo {

// The sign-in reminder, started beside the main menu once loading is done. It invites a player
// signed in with neither Facebook nor Apple to sign in, when progress was last reported to the
// backend without a sign-in (an integer preference); showing it records the opposite, so it
// does not come back until another such report. A chosen sign-in closes the menu, runs and
// returns to the main menu on its own.
class AuthPleaseController final : public IController<> {
public:
    static constexpr bool IsValueType = true;
    static constexpr std::string_view TypeName = "AuthPleaseController";
    static constexpr std::string_view PREFS_WAS_AUTHED = "Auth_Please_Was_Authed_When_Last_Progress_Reported";
    static constexpr int YES = 1;
    static constexpr int NO = -1;

    // Signed in with Facebook or with Apple.
    static bool IsProperAuth();
    // Not signed in, and progress was last reported while signed in with neither.
    static bool NeedRun();
    static bool TriedToRunAtThisSession() { return triedToRunAtThisSession_; }
    static void SetTriedToRunAtThisSession(bool value) { triedToRunAtThisSession_ = value; }

    // A sync that is not a first sync started. Once the reminder has run in this launch, it
    // stores whether the player is signed in; before, it does nothing.
    static void ReportProgressWasMade();
    // Listens to the progress sync's reports (the start-up calls it once).
    static void ListenToProgressReports();

    Task<void> RunAsync(CancellationToken token) override;

private:
    static void SignInWithFacebook();
    static void SignInWithApple();

    static inline bool triedToRunAtThisSession_ = false;
};

}  // namespace Vexo
