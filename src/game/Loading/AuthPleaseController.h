#pragma once

#include <string_view>

namespace Vexo {

// The sign-in reminder's record: whether progress was last reported to the backend while the
// player was signed in with Facebook or Apple, kept as an integer preference. The reminder
// invites a player to sign in only after progress was reported while signed in with neither.
class AuthPleaseController {
public:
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

private:
    static inline bool triedToRunAtThisSession_ = false;
};

}  // namespace Vexo
