/*
 * Loads the ranking of the current level into the avatar slots and shows loading, success or
 * failure. EnableWithToken cancels the previous load and starts LoadAsync, which waits for a
 * running progress sync, optionally runs one itself, requests the ranking and hands the answer to
 * ApplyAsync. Each load takes a number from the panel's counter, and after a wait it changes the
 * panel's state only while that number is still the newest.
 */
#include "game/UI/Views/RankPanel.h"

#include <fmt/format.h>

#include <exception>

#include "engine/async/Scheduler.h"
#include "engine/core/ToText.h"
#include "engine/text/Parse.h"
#include "game/Backend/Backend.h"
#include "game/Backend/SyncProgress.h"
#include "game/Debug.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Models/Level.h"
#include "game/Models/LevelSharedData.h"

namespace Vexo {

std::string_view ToString(RankPanel::State state) {
    switch (state) {
        case RankPanel::State::Fail:
            return "Fail";
        case RankPanel::State::Loading:
            return "Loading";
        case RankPanel::State::Success:
            return "Success";
    }
    return "Fail";
}

void RankPanel::EnableWithToken(CancellationToken token, bool sync) {
    forceSync = sync;
    // Cancels the earlier load through its own source; emplacing a new source first would lose the
    // handle that cancels it.
    StopLoad();
    cts_->emplace(token);
    try {
        Async::Forget(LoadRanksAsync((*cts_)->Token()), Name);
    } catch (const std::exception& error) {
        Debug::LogException(error);
        SetState(State::Fail);
    }
}

void RankPanel::OnDisable() {
    StopLoad();
}

void RankPanel::StopLoad() {
    auto& running = *cts_;
    if (!running) return;
    running->Cancel();
    running->Release();
    running.reset();
}

Task<void> RankPanel::LoadRanksAsync(CancellationToken token) {
    return LoadAsync(this, std::move(token));
}

Task<bool> RankPanel::ApplyAvatars(RatingResponseData responseData, CancellationToken token) {
    return ApplyAsync(this, std::move(responseData), std::move(token));
}

// The panel may be gone after any wait (its popup closed): it is held by reference only.
Task<void> RankPanel::LoadAsync(Engine::Ref<RankPanel> self, CancellationToken token) {
    // The counter goes up before the first wait. If load 1 is still waiting when load 2 starts,
    // the counter reads 2, current() turns false for load 1, and it ends without touching the
    // state that load 2 shows.
    const int load = ++*self->loads_;
    const auto current = [&self, load] { return self && *self->loads_ == load; };
    self->SetState(State::Loading);
    const auto level = SharedData::Get<LevelSharedData>()->CurrentLevel;
    RatingInputData request{{}, level ? level->Id : std::string(), RequestLength};
    // Read before the waits: the panel may be gone after them, and a later EnableWithToken changes
    // forceSync.
    const bool sync = self->forceSync;

    auto synced = Async::WaitWhile([] { return SyncProgress::IsRunning(); }, token);
    co_await synced;
    if (!current()) co_return;
    if (token.IsCancellationRequested()) {
        self->SetState(State::Fail);
        co_return;
    }
    // Goes to the log only: a sync that fails doesn't stop the request for the ranking.
    bool syncSucceeded = false;
    if (sync) {
        auto run = Backend::SyncProgressAsync({}, token);
        syncSucceeded = co_await run;
    }
    auto ask = Backend::GetRatingAsync(request, token);
    const RatingResultData rating = co_await ask;
    Debug::Log(fmt::format("[{}] sync={} r={}", Name, Engine::ToText(syncSucceeded),
                           Engine::ToText(rating.IsSuccess)));
    if (!current()) co_return;
    if (token.IsCancellationRequested() || !rating.IsSuccess || !rating.ResponseData) {
        self->SetState(State::Fail);
        co_return;
    }
    auto apply = ApplyAsync(self, *rating.ResponseData, token);
    const bool ready = co_await apply;
    if (current()) self->SetState(ready ? State::Success : State::Fail);
}

Task<bool> RankPanel::ApplyAsync(Engine::Ref<RankPanel> self, RatingResponseData responseData,
                                 CancellationToken token) {
    const auto entries = responseData.KeyedEntries();
    bool anyScore = false;
    for (const auto& [key, entry] : entries) anyScore = anyScore || entry.GetScoreAsInt() > 0;
    // An answer without a single score above 0 counts as a failure, and the slots stay as they
    // were, since none has been visited yet.
    if (!anyScore) co_return false;

    std::vector<Engine::Ref<RankAvatar>> shown;
    std::vector<Task<void>> fills;
    for (std::size_t i = 0; i < self->avatars.size(); ++i) {
        auto* slot = self->avatars[i].Get();
        if (slot == nullptr) continue;
        const auto* entry = i < entries.size() ? &entries[i] : nullptr;
        // The key is the position as text: "3" gives 3, while a key that doesn't parse gives 0 and
        // so hides the slot.
        const int position = entry ? Engine::TryParseInt(entry->first).value_or(0) : 0;
        const bool show = entry != nullptr && position > 0 && entry->second.GetScoreAsInt() > 0;
        slot->Owner().SetActive(show);
        if (!show) continue;
        shown.push_back(self->avatars[i]);
        fills.push_back(slot->AssignAsync(position, entry->second, token));
    }
    auto all = Async::WhenAll(std::move(fills));
    co_await all;
    // Checked after all the fills have ended; one shown slot that was destroyed meanwhile, or
    // lacks its name or picture, makes the whole result false.
    for (const auto& slot : shown)
        if (!slot || !slot->IsReadyToDisplay()) co_return false;
    co_return true;
}

void RankPanel::SetState(State state) {
    *state_ = state;
    std::string slots;
    for (const auto& avatar : avatars) {
        const auto* slot = avatar.Get();
        if (slot == nullptr) continue;
        if (!slots.empty()) slots += "\n";
        slots +=
            fmt::format("{} active={} ready={}", slot->Owner().Name(),
                        Engine::ToText(slot->Owner().ActiveSelf()), Engine::ToText(slot->IsReadyToDisplay()));
    }
    Debug::Log(fmt::format("[{}] State={} readycheck=\n[{}]", Name, ToString(state), slots));
    // Without a loader the state is still recorded and logged, but no object is switched.
    if (loader.Get() == nullptr) return;
    loader->SetActive(state == State::Loading);
    if (auto* object = fail.Get()) object->SetActive(state == State::Fail);
    if (auto* object = success.Get()) object->SetActive(state == State::Success);
}

}  // namespace Vexo
