/*
 * Describes the Apple sign-in to the shared connect flow as one constant table: how to test for a
 * signed-in player, how to sign in, how to log in to the backend, and which popup texts to use.
 * Flow() returns a reference to that table.
 */
#include "game/Gameplay/Dialogs/AppleConnectController.h"

#include "game/AppleSignIn/IAppleSignInService.h"
#include "game/Backend/Backend.h"
#include "game/Framework/Services.h"

namespace Vexo {

namespace {

// The service is looked up at each call, so the constant table holds plain function addresses and
// needs no service when it is built.
bool AppleLoggedIn() {
    return Services::GetService<IAppleSignInService>()->IsLoggedIn();
}

Task<void> AppleLogin() {
    return Services::GetService<IAppleSignInService>()->LoginAsync();
}

Task<bool> BackendAppleLogin() {
    return Backend::LoginWithAppleIdAsync();
}

constexpr SocialConnectFlow TheFlow{AppleConnectController::TypeName,
                                    &AppleLoggedIn,
                                    &AppleLogin,
                                    &BackendAppleLogin,
                                    ISyncResultPopupView::Description::Apple,
                                    ErrorType::InternetGeneric,
                                    false};

}  // namespace

const SocialConnectFlow& AppleConnectController::Flow() {
    return TheFlow;
}

}  // namespace Vexo
