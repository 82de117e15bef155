#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/async/Progress.h"
#include "game/Backend/Backend.h"
#include "game/Backend/Endpoints/Login/LoginData.h"
#include "game/Framework/Controller/Controller.h"

namespace Vexo {

class GameState;
class IGameStateProvider;

// The device log-in: registers or recognises the device, stores the backend player id it
// answers and adds the questions and bonuses the backend credits back, in one save. Its
// Result tells whether the backend accepted the log-in and the answer was saved. It is never
// repeated after a 401: it is the log-in every 401 repeat relies on.
class LoginWithDeviceId final : public Controller<LoginWithDeviceId, bool, Progress> {
public:
    static constexpr std::string_view ENDPOINT = "api/profile/auth-device";
    using InputData = DeviceLoginInputData;
    using ResultData = LoginResultData;

    static std::string DeviceId();

    // What every log-in answer does to the state: the player id (an answer without one keeps
    // the saved id), then the re-credits: questions never below 0, the bonuses plain sums.
    static void ApplyLoginAnswer(GameState& state, const LoginResultData& answer, std::string_view owner);
    // Applies an accepted social log-in's answer in one load-modify-save.
    static Task<void> SaveLoginAnswerAsync(LoginResultData answer, std::string owner);

    Task<void> RunAsync(CancellationToken token) override;
};

}  // namespace Vexo
