#pragma once

#include <string>
#include <string_view>

#include "engine/async/Progress.h"
#include "game/Backend/Backend.h"
#include "game/Backend/Endpoints/Login/LoginData.h"
#include "game/Framework/Controller/Controller.h"

namespace Vexo {

// Attaches the Facebook identity to the backend account: the backend checks the access token,
// binds the social id to the player and answers as the device log-in does. True when the log-in
// was accepted and saved, and also when there is no token (nothing is sent).
class LoginWithFacebook final : public Controller<LoginWithFacebook, bool, Progress> {
public:
    static constexpr std::string_view ENDPOINT = "api/profile/auth-fb";
    using InputData = SocialLoginInputData;

    static std::string DeviceId();
    static std::string FacebookToken();

    Task<void> RunAsync(CancellationToken token) override;
};

}  // namespace Vexo
