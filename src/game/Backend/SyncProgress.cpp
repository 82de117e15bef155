/*
 * Sends a snapshot of the saved progress and folds the answer back into the state object it was
 * taken from, which may have changed while the post was awaited. The snapshot is kept for the
 * whole run, because a repost sends it again and KeepChangesInFlight measures local changes
 * against it. A failed initial sync still merges a starting stock, while another failed sync
 * merges nothing. Both outcomes go on to refresh the questions timer before the Result is set.
 */
#include "game/Backend/SyncProgress.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/async/Scheduler.h"
#include "game/Analysis/AnalyzeLoading.h"
#include "game/Backend/Request.h"
#include "game/Framework/Configs/IConfigProvider.h"
#include "game/Framework/GameState/GameStateConfig.h"
#include "game/Framework/GameState/IGameStateProvider.h"
#include "game/Framework/GameState/QuestionsTimer.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Models/GameState.h"
#include "game/Models/SyncErrorData.h"

namespace Vexo {

namespace {

constexpr std::string_view ClassName = "SyncProgress";

// Holds a 64-bit sum at the limits of int instead of letting it wrap: 2147483647 + 1 stays
// 2147483647.
int Saturated(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

// Counts the run as running for as long as its frame lives, however it ends.
class SyncProgress::RunningScope {
public:
    RunningScope() { ++running_; }
    ~RunningScope() { --running_; }
    // A copy would lower the count on destruction without having raised it, so copying is ruled
    // out.
    RunningScope(const RunningScope&) = delete;
    RunningScope& operator=(const RunningScope&) = delete;
};

void SyncProgress::KeepChangesInFlight(SyncData& received, const SyncData& sent, const SyncData& now) {
    // Without bonuses on all three sides there is no difference to work out, and the answer stays
    // as received.
    if (!received.bonuses || !sent.bonuses || !now.bonuses) return;
    auto& r = *received.bonuses;
    const auto& s = *sent.bonuses;
    const auto& n = *now.bonuses;
    // Adds the local change to the backend's count. With 5 sent, 3 now and 7 answered, the result
    // is 7 + 3 - 5 = 5, so the two spent meanwhile stay spent. Widening the first term makes the
    // whole sum 64-bit.
    r.definitions = Saturated(std::int64_t{r.definitions} + n.definitions - s.definitions);
    r.bombs = Saturated(std::int64_t{r.bombs} + n.bombs - s.bombs);
    r.letters = Saturated(std::int64_t{r.letters} + n.letters - s.letters);
    r.questions = Saturated(std::int64_t{r.questions} + n.questions - s.questions);
}

SyncData SyncProgress::InitialRecord(GameState& initial, const SyncData& local) {
    SyncData record = SyncData::FromGameState(initial);
    if (record.bonuses && local.bonuses) {
        auto& b = *record.bonuses;
        // The larger count wins: an initial 3 against a local 5 gives 5, so seeding never lowers
        // what the player holds.
        b.definitions = std::max(b.definitions, local.bonuses->definitions);
        b.bombs = std::max(b.bombs, local.bonuses->bombs);
        b.letters = std::max(b.letters, local.bonuses->letters);
        b.questions = std::max(b.questions, local.bonuses->questions);
    }
    return record;
}

Task<SyncData> SyncProgress::InitialAsync(std::shared_ptr<GameState> state) {
    auto load = Services::GetService<IConfigProvider>()->LoadConfigAsync<GameStateConfig>({}, true);
    std::shared_ptr<GameStateConfig> config = co_await load;
    std::shared_ptr<GameState> initial = config->GetInitialGameState();
    // The local counts are read after the config has loaded, so changes made to the state during
    // the load are included.
    co_return InitialRecord(*initial, SyncData::FromGameState(*state));
}

Task<void> SyncProgress::RunAsync(CancellationToken token) {
    AnalyzeLoading::BackendSyncProgressStarted();
    RunningScope running;
    const InputData input = Input();
    // Raised before the post, so listeners hear of the attempt even if the sync then fails.
    if (!input.isFirstSync) OnProgressReported.Raise();

    // Looked up per run, not kept: the one instance outlives any registration.
    auto stateProvider = Services::GetService<IGameStateProvider>();
    auto load = stateProvider->LoadStateAsync();
    std::shared_ptr<GameState> state = co_await load;
    SyncData data = SyncData::FromGameState(*state);
    data.first_sync = input.isFirstSync;
    auto json = Services::GetService<IJsonService>();
    Debug::Log(fmt::format("[{}] >> data={}", ClassName, json->Serialize(data, true)));

    auto post = Request::SendPostAsync<SyncData>(std::string(endpoint), data, token, input.progress);
    RequestResult<SyncData> r = co_await post;
    AnalyzeLoading::BackendSyncProgressSendPost();

    // By now Request has itself logged in and repeated the post once. With the repost below, which
    // follows the same rule, one run makes at most four transfers.
    if (!r.IsSuccess() && r.StatusCode == 401) {
        input.progress.Report(0.25f);
        auto login = Backend::ReloginAfter401Async(token);
        co_await login;
        AnalyzeLoading::BackendSyncProgress401LoginWithDeviceId();
        input.progress.Report(0.5f);
        // Not on the token: a cancellation is seen by the post that follows.
        auto wait = Async::DelayRealtime(0.2);
        co_await wait;
        AnalyzeLoading::BackendSyncProgress401SecureWait();
        input.progress.Report(0.75f);
        // Sends the same snapshot, so the later comparison with the current state still starts
        // from what the backend was given. The progress is not passed on, which leaves the fixed
        // steps reported here undisturbed.
        auto repost = Request::SendPostAsync<SyncData>(std::string(endpoint), data, token);
        r = co_await repost;
        AnalyzeLoading::BackendSyncProgress401SendPost();
    }
    input.progress.Report(1.0f);

    if (r.IsSuccess()) {
        Debug::Log(fmt::format("[{}] << data={}", ClassName, json->Serialize(r.Data, false)));
        SyncData received = std::move(r.Data);
        // An empty answer to an initial sync means the backend has nothing stored for the player,
        // so the seed is used in its place. Merging the empty record would leave out the starting
        // stock.
        if (input.isInitialSync && received.IsEmpty()) {
            auto initial = InitialAsync(state);
            received = co_await initial;
            Debug::Log(fmt::format("[{}] Initial Sync: new remote user created - initial game state loaded",
                                   ClassName));
        } else {
            if (input.isInitialSync) {
                Debug::Log(fmt::format("[{}] Initial Sync: old user loaded - game state loaded from backend",
                                       ClassName));
            }
            // The state is read afresh here, after the post, to find what changed since the
            // snapshot. The seed branch needs no such step, as InitialRecord already takes the
            // current counts into account.
            KeepChangesInFlight(received, data, SyncData::FromGameState(*state));
        }
        state->MergeWithSyncData(received);
        auto save = stateProvider->SaveStateAsync(state);
        co_await save;
        AnalyzeLoading::BackendSyncProgressSuccess();
        // Listeners are told only after the save has been awaited, so they can rely on the merged
        // state being stored.
        OnSuccess.Raise();
    } else {
        if (input.isInitialSync) {
            auto initial = InitialAsync(state);
            const SyncData seed = co_await initial;
            state->MergeWithSyncData(seed);
            auto save = stateProvider->SaveStateAsync(state);
            co_await save;
            Debug::Log(fmt::format("[{}] Initial Sync: new local user created - initial game state loaded",
                                   ClassName));
        }
        if (input.showWarning) SharedData::Get<SyncErrorData>()->SetShowSyncError(true);
        AnalyzeLoading::BackendSyncProgressFailed();
    }

    // Comes after the merge and save of either branch, so the timer is updated once the question
    // count has settled.
    auto timer = SharedData::Get<QuestionsTimer>();
    auto init = timer->InitAsync();
    co_await init;
    timer->UpdateState();

    AnalyzeLoading::BackendSyncProgressEnd();
    // A failed sync ends normally with false rather than throwing.
    SetResult(r.IsSuccess());
}

}  // namespace Vexo
