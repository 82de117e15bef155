#include "game/Loading/AuthPleaseController.h"

#include <fmt/format.h>

#include "engine/prefs/PreferenceStore.h"
#include "engine/text/Parse.h"
#include "game/AppleSignIn/IAppleSignInService.h"
#include "game/Backend/SyncProgress.h"
#include "game/Debug.h"
#include "game/Facebook/FacebookSdk.h"
#include "game/Framework/Services.h"

namespace Vexo {

bool AuthPleaseController::IsProperAuth() {
    return FacebookSdk::IsLoggedIn() || Services::GetService<IAppleSignInService>()->IsLoggedIn();
}

bool AuthPleaseController::NeedRun() {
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
    static bool listening = false;
    if (listening) return;
    listening = true;
    SyncProgress::OnProgressReported.Subscribe([] { ReportProgressWasMade(); });
}

}  // namespace Vexo
