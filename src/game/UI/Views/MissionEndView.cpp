/*
 * Shows a countdown while the mission wait lasts and the continue button once it is over. Init
 * starts the timer loop without awaiting it, and timerUpdater_ holds the cancellation source
 * through which UpdateView and Dispose stop it.
 */
#include "game/UI/Views/MissionEndView.h"

#include "engine/async/Scheduler.h"
#include "game/UI/Extensions/ButtonExtensions.h"
#include "game/UI/Extensions/ViewHelpers.h"
#include "game/UI/Views/MissionWait.h"

namespace Vexo {

void MissionEndView::Init() {
    MissionPurchaseView::Init();
    Async::Forget(UpdateView(), Name);
    ShowLoader();
}

void MissionEndView::Dispose() {
    if (timerUpdater_) timerUpdater_->Cancel();
    timerUpdater_.reset();
    MissionPurchaseView::Dispose();
}

// Cancels the previous loop before starting another, so that two loops do not go on updating the
// same view.
Task<void> MissionEndView::UpdateView() {
    if (timerUpdater_) timerUpdater_->Cancel();
    timerUpdater_ = std::make_shared<CancellationSource>();
    return RunTimer(Engine::Ref<MissionEndView>(this), timerUpdater_->Token());
}

// The facts are read once, but the remaining time is taken anew on each pass. The view is looked
// up again after every frame because it may go during the wait.
Task<void> MissionEndView::RunTimer(Engine::Ref<MissionEndView> view, CancellationToken token) {
    auto read = MissionWait::ForCurrentMission();
    const MissionWait::Facts facts = co_await read;
    while (!token.IsCancellationRequested()) {
        MissionEndView* shown = view.Get();
        if (shown == nullptr) co_return;
        shown->ShowRemaining(facts.Remaining().TotalSeconds());
        auto frame = Async::NextFrame(token);
        co_await frame;
    }
}

// A remainder equal to the threshold still counts as waiting.
void MissionEndView::ShowRemaining(double remainingSeconds) {
    const bool waiting = remainingSeconds >= ContinueThresholdSeconds;
    if (waiting)
        ViewHelpers::SetText(timerText,
                             MissionWait::CountdownText(Engine::TimeSpan::FromSeconds(remainingSeconds)));
    ViewHelpers::SetShown(timerObject.Get(), waiting);
    ViewHelpers::SetShown(continueButton, !waiting);
}

Task<void> MissionEndView::OnContinue(CancellationToken token) {
    return ButtonExtensions::OnClickAsync(continueButton, std::move(token));
}

}  // namespace Vexo
