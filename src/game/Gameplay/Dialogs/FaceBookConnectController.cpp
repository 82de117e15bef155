/*
 * Describes the Facebook sign-in to the shared connect flow as one constant table of functions,
 * popup texts and a flag, which Flow() returns by reference.
 */
#include "game/Gameplay/Dialogs/FaceBookConnectController.h"

#include "game/Backend/Backend.h"
#include "game/Facebook/FacebookSdk.h"
#include "game/Facebook/IFacebookService.h"
#include "game/Framework/Services.h"

namespace Vexo {

namespace {

// A wrapper is needed because the table takes plain function addresses, while the service is an
// object found at call time. FacebookSdk::IsLoggedIn is static and goes in directly.
Task<void> FacebookLogin() {
    return Services::GetService<IFacebookService>()->LoginAsync();
}

Task<bool> BackendFacebookLogin() {
    return Backend::LoginWithFacebookIdAsync();
}

constexpr SocialConnectFlow TheFlow{FaceBookConnectController::TypeName,
                                    &FacebookSdk::IsLoggedIn,
                                    &FacebookLogin,
                                    &BackendFacebookLogin,
                                    ISyncResultPopupView::Description::Facebook,
                                    ErrorType::FacebookConnect,
                                    true};

}  // namespace

const SocialConnectFlow& FaceBookConnectController::Flow() {
    return TheFlow;
}

}  // namespace Vexo
