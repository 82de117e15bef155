#include "game/Framework/GameState/QuestionsTimer.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/async/Scheduler.h"
#include "engine/core/Saturating.h"
#include "engine/data/Json.h"
#include "game/Backend/Backend.h"
#include "game/Configs/GameplayConfig/IGameplayConfig.h"
#include "game/Configs/GameplayConfig/IGameplayConfigProvider.h"
#include "game/Debug.h"
#include "game/Framework/GameState/IGameStateProvider.h"
#include "game/Framework/Services.h"
#include "game/Models/GameState.h"
#include "game/Notifications/LocalNotifications.h"

namespace Vexo {

namespace {

constexpr std::string_view ClassName = "QuestionsTimer";
// The refill line has always named the class so; log readers look for it under this name.
constexpr std::string_view QualifiedName = "Vexo.Models.QuestionsTimer";

// Marks an update in progress for as long as it lives, also when the update throws.
class UpdatingMark {
public:
    explicit UpdatingMark(bool& flag) : flag_(flag), previous_(flag) { flag_ = true; }
    ~UpdatingMark() { flag_ = previous_; }
    UpdatingMark(const UpdatingMark&) = delete;
    UpdatingMark& operator=(const UpdatingMark&) = delete;

private:
    bool& flag_;
    bool previous_;
};

Task<void> SyncAfterSave(Task<void> save) {
    co_await save;
    Async::Forget(Backend::SyncProgressAsync(), ClassName);
}

}  // namespace

Task<void> QuestionsTimer::InitAsync() {
    if (!config_) {
        auto provider = Services::GetService<IGameplayConfigProvider>();
        config_ = co_await provider->GetAsync();
    }
    stateProvider_ = Services::GetService<IGameStateProvider>();
    state_ = co_await stateProvider_->LoadStateAsync();
    isInited_ = true;
}

void QuestionsTimer::RefreshState() {
    if (!stateProvider_) return;
    // Answered at once once the state has loaded; a load still under way keeps what we have.
    const auto current = stateProvider_->LoadStateAsync();
    if (current.IsCompletedSuccessfully()) state_ = current.Result();
}

float QuestionsTimer::UpdateState() {
    if (!isInited_) return 0.0f;
    if (!isUpdating_) {
        UpdatingMark mark(isUpdating_);
        RefreshState();
        if (!state_ || !state_->QuestionsTimer.IsActive()) {
            Start();
            LocalNotifications::ScheduleQuestionsNotification();
        } else if (Apply()) {
            Async::Forget(SyncAfterSave(stateProvider_->SaveStateAsync(state_)), ClassName);
        }
    }
    if (!state_) return -1.0f;
    const auto left = state_->QuestionsTimer.Value();
    return left ? *left : -1.0f;
}

DateTimeTimer* QuestionsTimer::Timer() {
    return state_ ? &state_->QuestionsTimer : nullptr;
}

bool QuestionsTimer::Start() {
    if (!state_ || !config_) return false;
    if (state_->Questions() >= config_->Rules().MaxFreeQuestions()) return false;
    state_->QuestionsTimer.Start(static_cast<float>(config_->Rules().TimeToEarnQuestion()));
    if (Debug::isDebugBuild) {
        Debug::Log(fmt::format("[{}] Start: timer={}", ClassName,
                               Engine::Json::Serialize(state_->QuestionsTimer, true, true)));
    }
    return true;
}

bool QuestionsTimer::Apply() {
    if (!state_ || !config_) return false;
    const auto& rules = config_->Rules();
    const int questions = state_->Questions();
    const int cap = rules.MaxFreeQuestions();
    if (questions >= cap) {
        // Questions above the cap (rewards, purchases) are never taken away.
        state_->QuestionsTimer.Stop();
        return false;
    }
    const int iterations =
        state_->QuestionsTimer.GetIterations(static_cast<float>(rules.TimeToEarnQuestion()));
    // A clock moved back before the start counts no period; it never takes questions away.
    if (iterations <= 0) return false;

    const int sum = Engine::SaturatingMultiplyAdd(questions, iterations, rules.RestorePerDeltaTime());
    const int refilled = std::min(sum, cap);
    Debug::Log(fmt::format(
        "[{}] state.Questions({}) + iterations({}) * config.Rules.RestorePerDeltaTime({}) = {}\nmin = {}",
        QualifiedName, questions, iterations, rules.RestorePerDeltaTime(), sum, refilled));
    {
        // The stock's setter runs an update; it must only answer, never credit the same periods again.
        UpdatingMark mark(isUpdating_);
        state_->SetQuestions(refilled);
    }
    // What is left of the current period is dropped: the next update starts a fresh one.
    state_->QuestionsTimer.Stop();
    if (Debug::isDebugBuild) {
        Debug::Log(fmt::format("[{}] Apply: iterations={} questions={}/{}", ClassName, iterations,
                               state_->Questions(), cap));
    }
    return true;
}

}  // namespace Vexo
