/*
 * Logs in with the device id and the saved player id, then applies the answer to the game state
 * and saves it. ApplyLoginAnswer() holds the rules for the player id and the credited bonuses.
 * RunAsync() applies it to the state it loaded, while SaveLoginAnswerAsync() lets other log-ins
 * apply it through the state provider.
 */
#include "game/Backend/LoginWithDeviceId.h"

#include <fmt/format.h>

#include <cstdint>
#include <limits>

#include "game/Backend/DeviceIdUtil.h"
#include "game/Backend/Request.h"
#include "game/Framework/GameState/IGameStateProvider.h"
#include "game/Models/GameState.h"

namespace Vexo {

namespace {

// Limits a 64-bit sum to the int range: 3,000,000,000 becomes 2,147,483,647, where a plain cast
// would not keep the size or sign.
int Saturated(std::int64_t value) {
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace

std::string LoginWithDeviceId::DeviceId() {
    return DeviceIdUtil::GetDeviceIdForBackend();
}

void LoginWithDeviceId::ApplyLoginAnswer(GameState& state, const LoginResultData& answer,
                                         std::string_view owner) {
    if (answer.vexo_id.empty()) {
        // Losing the saved id would make the next log-in a new player.
        Debug::LogWarning(
            fmt::format("[{}] The log-in answer has no vexo_id: the saved player id is kept.", owner));
    } else {
        state.UserData.VexoId = answer.vexo_id;
    }
    // Summed in 64 bits so that many large credits cannot overflow before Saturated() limits them.
    std::int64_t questions = 0, letters = 0, bombs = 0, definitions = 0;
    for (const auto& credit : answer.recredits) {
        questions += credit.question;
        letters += credit.letter;
        bombs += credit.bomb;
        definitions += credit.definition;
    }
    const int stock = state.Questions();
    // Credits add to the stock: 5 questions with credits of 3 and 1 give 9. Applying the same
    // answer twice would credit it twice.
    state.SetQuestions(Saturated(stock + questions));
    state.Letters = Saturated(state.Letters + letters);
    state.Bombs = Saturated(state.Bombs + bombs);
    state.Definitions = Saturated(state.Definitions + definitions);
}

// The answer and owner are taken by value, and copied again into the lambda, so neither depends on
// the caller's objects while the task is suspended.
Task<void> LoginWithDeviceId::SaveLoginAnswerAsync(LoginResultData answer, std::string owner) {
    auto provider = Services::GetService<IGameStateProvider>();
    auto modify = provider->ModifyStateAsync(
        [answer, owner](GameState& state) { ApplyLoginAnswer(state, answer, owner); });
    co_await modify;
}

Task<void> LoginWithDeviceId::RunAsync(CancellationToken token) {
    // Looked up per run, not kept: the one instance outlives any registration.
    auto provider = Services::GetService<IGameStateProvider>();
    auto load = provider->LoadStateAsync();
    std::shared_ptr<GameState> state = co_await load;
    // The saved player id goes along with the device id, so the state has to be loaded before the
    // request.
    const InputData body{DeviceId(), state->UserData.VexoId};
    auto post = Request::SendPostAsync<ResultData>(std::string(ENDPOINT), body, token, Input());
    const RequestResult<ResultData> result = co_await post;
    if (result.IsSuccess()) {
        ApplyLoginAnswer(*state, result.Data, "LoginWithDeviceId");
        // No token: a log-in the backend accepted is always saved.
        auto save = provider->SaveStateAsync(state);
        co_await save;
    }
    SetResult(result.IsSuccess());
}

}  // namespace Vexo
