#pragma once

#include <string>
#include <string_view>

#include "engine/async/Progress.h"
#include "game/Backend/Backend.h"
#include "game/Backend/Endpoints/Login/LoginData.h"
#include "game/Framework/Controller/Controller.h"

namespace Vexo {

// Attaches the Apple identity to the backend account. After a fresh sign-in the body also
// carries the authorisation code, once: the backend exchanges it for the refresh token with
// its own key, and a user id is proof only for a player it is already bound to. True when the
// log-in was accepted and saved; false when there is no Apple user id (nothing is sent).
class LoginWithApple final : public Controller<LoginWithApple, bool, Progress> {
public:
    static constexpr std::string_view ENDPOINT = "api/profile/auth-apple";
    using InputData = SocialLoginInputData;

    static std::string DeviceId();
    static std::string AppleToken();

    Task<void> RunAsync(CancellationToken token) override;
};

}  // namespace Vexo
