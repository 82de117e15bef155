/*
 * Counts reports of play into the saved achievements and shows banners one after another. The
 * report overloads all end in ReportAsync, which selects and advances the open achievements inside
 * one state change. Banners form a chain: ShowBanner starts one or queues it, and the end of each
 * banner, or its failure to spawn, calls ShowNext, which starts the next or clears the showing
 * flag.
 */
#include "game/UI/Modules/AchievementsModule.h"

#include <fmt/format.h>

#include <exception>

#include "engine/async/Scheduler.h"
#include "engine/log/ErrorText.h"
#include "engine/time/Clock.h"
#include "game/AppConfig/IAppConfigProvider.h"
#include "game/Debug.h"
#include "game/Framework/GameState/IGameStateProvider.h"
#include "game/Framework/Services.h"
#include "game/Framework/Shortcuts/Spawner.h"
#include "game/Models/Achievement.h"
#include "game/Models/AppConfig.h"
#include "game/Models/GameState.h"
#include "game/UI/AchievementViews/AchievementBannerView.h"

namespace Vexo {

std::vector<std::shared_ptr<Achievement>> AchievementsModule::GetAllAchievements() const {
    const auto appConfig = Services::GetService<IAppConfigProvider>()->GetAppConfig();
    if (!appConfig) return {};
    std::vector<std::shared_ptr<Achievement>> all;
    // Empty catalogue entries are dropped here, so the filters below can use each pointer
    // unchecked.
    for (const auto& achievement : appConfig->Achievements)
        if (achievement) all.push_back(achievement);
    return all;
}

std::vector<std::shared_ptr<Achievement>> AchievementsModule::GetAchievementsByType(
    AchievementType type) const {
    std::vector<std::shared_ptr<Achievement>> matching;
    for (const auto& achievement : GetAllAchievements())
        if (achievement->GetAchievementType() == type) matching.push_back(achievement);
    return matching;
}

// An achievement with no saved data yet counts as not achieved.
bool AchievementsModule::IsAchieved(std::string_view id, const GameState& state) {
    const auto data = state.GetAchievementData(id);
    return data && data->isAchieved;
}

std::vector<std::shared_ptr<Achievement>> AchievementsModule::GetUnAchivedAchivementsByType(
    AchievementType type, const GameState& state) const {
    std::vector<std::shared_ptr<Achievement>> open;
    for (const auto& achievement : GetAchievementsByType(type))
        if (!IsAchieved(achievement->Id, state)) open.push_back(achievement);
    return open;
}

void AchievementsModule::ReportProgress(AchievementType type) {
    Async::Forget(ReportProgressAsync(type), Name);
}

Task<void> AchievementsModule::ReportProgressAsync(AchievementType type) {
    // No value means one step further for each achievement, unlike an explicit 0, which sets the
    // progress to 0.
    return ReportAsync(type, std::nullopt);
}

void AchievementsModule::ReportProgress(AchievementType type, int newProgress) {
    Async::Forget(ReportProgressAsync(type, newProgress), Name);
}

Task<void> AchievementsModule::ReportProgressAsync(AchievementType type, int newProgress) {
    return ReportAsync(type, newProgress);
}

Task<void> AchievementsModule::ReportAsync(AchievementType type, std::optional<int> newProgress) {
    // Captured by the change below, so the module stays alive until the state has been modified.
    auto self = shared_from_this();
    auto modify = Services::GetService<IGameStateProvider>()->ModifyStateAsync(
        [self, type, newProgress](GameState& state) {
            // Read once, so every date achievement in this report is checked against the same
            // moment.
            const Engine::DateTime now = Engine::Time::Clock().Now();
            // Chosen before any step is taken: an achievement reached by this report stays in.
            std::vector<std::shared_ptr<Achievement>> selected;
            for (const auto& achievement : self->GetUnAchivedAchivementsByType(type, state))
                if (type != AchievementType::date || achievement->CheckDate(now))
                    selected.push_back(achievement);
            for (const auto& achievement : selected) {
                // With a saved progress of 4, a plain report gives 5 and a report of 10 gives 10.
                // Each achievement steps from its own progress.
                const int progress =
                    newProgress ? *newProgress : state.GetAchievementProgress(achievement->Id) + 1;
                state.ReportAchievement(achievement->Id, progress, achievement);
            }
        });
    co_await modify;
}

void AchievementsModule::ShowBanner(const std::shared_ptr<Achievement>& achievement) {
    if (!achievement) return;
    if (!bannersQueue_) bannersQueue_.emplace();
    // While a banner is up this only queues; ShowNext picks the entry up later. With A showing, B
    // and then C wait here and appear in that order.
    if (isBannerShowing_) {
        bannersQueue_->push_back(achievement);
        return;
    }
    Async::Forget(ShowBannerAsync(achievement), Name);
}

// Not a coroutine itself, so the flag is set during the call. It does not look at the queue or at
// a banner already showing; ShowBanner makes that check.
Task<void> AchievementsModule::ShowBannerAsync(std::shared_ptr<Achievement> achievement) {
    // Set before anything is awaited: a request made in the same frame waits in the queue.
    isBannerShowing_ = true;
    return ShowBannerRoutine(shared_from_this(), std::move(achievement));
}

// Static with an owning pointer, so the module outlives the spawn it waits for.
Task<void> AchievementsModule::ShowBannerRoutine(std::shared_ptr<AchievementsModule> self,
                                                 std::shared_ptr<Achievement> achievement) {
    Engine::Ref<AchievementBannerView> banner;
    std::string failure;
    try {
        auto spawn = Spawner::SpawnAsync<AchievementBannerView>();
        banner = co_await spawn;
        if (!banner) failure = "the spawner gave no view";
    } catch (...) {
        failure = Engine::ErrorText(std::current_exception());
    }
    if (!failure.empty()) {
        // The achievement is saved already; only its banner is lost. The next one still shows.
        Debug::LogError(fmt::format("[{}] The banner of '{}' cannot be shown: {}", Name,
                                    achievement ? achievement->Id : std::string(), failure));
        // Keeps the chain going: without it the flag would stay set and later banners would only
        // pile up in the queue. If the following ones fail too, each is dropped in turn until the
        // queue is empty.
        self->ShowNext();
        co_return;
    }
    // Subscribed before the display starts, so the disposal cannot be missed; it is what brings on
    // the next banner.
    banner->AfterDispose.Subscribe([self] { self->ShowNext(); });
    banner->DisplayAndDispose(achievement);
}

void AchievementsModule::ShowNext() {
    if (!bannersQueue_ || bannersQueue_->empty()) {
        // Cleared only when nothing waits. Between two queued banners the flag stays set, so a new
        // request in that gap joins the end of the queue.
        isBannerShowing_ = false;
        return;
    }
    auto next = bannersQueue_->front();
    bannersQueue_->pop_front();
    Async::Forget(ShowBannerAsync(std::move(next)), Name);
}

}  // namespace Vexo
