/*
 * Shows where the player stands in the current mission and whether the next step can be played
 * yet. UpdateView reads the facts, sets the markers and picks play buttons or countdown; while a
 * wait is left it starts RunTimer, which calls UpdateView again at zero. The two are tied by
 * `timerUpdater_`, the source of the latest countdown, which StopTimer cancels on a repaint and on
 * Dispose.
 */
#include "game/UI/Views/MissionStepsView.h"

#include "engine/async/Scheduler.h"
#include "engine/core/ToText.h"
#include "engine/time/Clock.h"
#include "game/Framework/Localization/ILocalizationService.h"
#include "game/Framework/Services.h"
#include "game/Framework/Shortcuts/SharedData.h"
#include "game/Models/AdSharedData.h"
#include "game/Models/GameLevel.h"
#include "game/Models/Level.h"
#include "game/Models/LevelSharedData.h"
#include "game/UI/Extensions/ButtonExtensions.h"
#include "game/UI/Extensions/ViewHelpers.h"
#include "game/UI/Views/MissionWait.h"

namespace Vexo {

void MissionStepsView::Step::SetState(StepState nextState) {
    State = nextState;
    ViewHelpers::SetShown(locked.Get(), State == StepState::Locked);
    ViewHelpers::SetShown(unlocked.Get(), State == StepState::Unlocked);
    ViewHelpers::SetShown(completed.Get(), State == StepState::Completed);
}

// With 3 markers, `missionStep` 1 gives Completed, Unlocked, Locked; 0 unlocks the first, and 3
// leaves all of them Completed with nothing unlocked.
std::vector<MissionStepsView::StepState> MissionStepsView::StepStates(int missionStep, std::size_t count) {
    std::vector<StepState> states;
    for (std::size_t i = 0; i < count; ++i) {
        const int step = static_cast<int>(i);
        states.push_back(step < missionStep    ? StepState::Completed
                         : step == missionStep ? StepState::Unlocked
                                               : StepState::Locked);
    }
    return states;
}

Task<void> MissionStepsView::UpdateView() {
    const Engine::Ref<MissionStepsView> self(this);
    auto read = MissionWait::ForCurrentMission();
    const MissionWait::Facts facts = co_await read;
    // The load may outlast the view, so none of its members are touched before this check.
    if (!self) co_return;
    const auto level = SharedData::Get<LevelSharedData>()->CurrentLevel;
    ViewHelpers::SetText(
        levelNum,
        ViewHelpers::Fill(Services::GetService<ILocalizationService>()->GetText("POPUP_LEVEL_SELECT_TITLE"),
                          "_VAL_", ToText(level ? level->LevelNum() : 0)));
    // Asking for `steps.size()` states keeps the two lists equally long for the index loop below.
    // A mission without a saved entry counts as step 0.
    const auto states = StepStates(facts.entry ? facts.entry->MissionStep() : 0, steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i) steps[i].SetState(states[i]);

    const bool isPlayAvailable = facts.Remaining().Ticks <= 0;
    for (const auto& button : play)
        if (auto* b = button.Get()) b->SetInteractable(isPlayAvailable);
    ViewHelpers::SetShown(playObj.Get(), isPlayAvailable);
    ViewHelpers::SetShown(timerObj.Get(), !isPlayAvailable);
    ViewHelpers::SetShown(watchVideoAd, !isPlayAvailable && SharedData::Get<AdSharedData>()->IsAvailable(
                                                                AdScenarioType::scenarioMission));
    // Comes before the early return, so no countdown outlives a repaint that opened play. When
    // RunTimer itself made this call, this cancels that loop's own token, and the loop returns
    // right after the refresh.
    StopTimer();
    if (isPlayAvailable) co_return;
    ViewHelpers::SetText(timerText, MissionWait::CountdownText(facts.Remaining()));
    timerUpdater_ = std::make_shared<CancellationSource>();
    Async::Forget(RunTimer(self, timerUpdater_->Token()), "MissionStepsView");
}

Task<void> MissionStepsView::RunTimer(Engine::Ref<MissionStepsView> view, CancellationToken token) {
    auto read = MissionWait::ForCurrentMission();
    // Loaded once per countdown; Remaining then asks the clock anew on each frame, so slow or
    // skipped frames do not stretch the wait.
    const MissionWait::Facts facts = co_await read;
    while (!token.IsCancellationRequested()) {
        auto frame = Async::NextFrame(token);
        co_await frame;
        MissionStepsView* shown = view.Get();
        if (shown == nullptr) co_return;
        const Engine::TimeSpan left = facts.Remaining();
        if (left.Ticks > 0) {
            ViewHelpers::SetText(shown->timerText, MissionWait::CountdownText(left));
            continue;
        }
        // The wait is over: the popup switches to play by itself.
        auto refresh = shown->UpdateView();
        co_await refresh;
        co_return;
    }
}

void MissionStepsView::StopTimer() {
    // The loop holds its own token, so it has to be cancelled before the source is let go.
    if (timerUpdater_) timerUpdater_->Cancel();
    timerUpdater_.reset();
}

Task<void> MissionStepsView::OnPlay(CancellationToken token) {
    auto click = ButtonExtensions::OnFirstClickAsync(play, std::move(token));
    co_await click;
}

Task<void> MissionStepsView::OnWatchVideoAd(CancellationToken token) {
    return ButtonExtensions::OnClickAsync(watchVideoAd, std::move(token));
}

Task<void> MissionStepsView::OnClose(CancellationToken token) {
    return ButtonExtensions::OnClickAsync(close, std::move(token));
}

void MissionStepsView::Dispose() {
    StopTimer();
    View::Dispose();
}

}  // namespace Vexo
