#include "game/Framework/Ads/RewardedVideoController.h"

#include <optional>

#include "game/Framework/Ads/IAdsSystem.h"
#include "game/Framework/Services.h"
#include "game/Gameplay/Dialogs/ErrorsPopupController.h"

namespace Vexo {

Task<void> RewardedVideoController::RunAsync(CancellationToken token) {
    // An early or cancelled end must never hand on the previous run's reward.
    SetResult(false);
    auto show = Services::GetService<IAdsSystem>()->ShowRewardedVideoAsync(Input(), token);
    const std::optional<bool> answer = co_await show;
    if (!answer) {
        // Started without the run's token: the player closes it.
        auto error = ErrorsPopupController::StartAsync(ErrorType::Ads, {});
        co_await error;
    }
    SetResult(answer.value_or(false));
}

}  // namespace Vexo
