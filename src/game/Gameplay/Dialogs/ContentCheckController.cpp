/*
 * Runs the content update and, beside it, a popup step that the update's progress may start. Both
 * share one ProgressReport: the update writes progress and result into it, the popup step reads
 * them and writes back the view and a wish to retry. RunAsync loops while a retry is asked for,
 * then takes the popup down, cancels the waits left over and stores the result. The wording of the
 * question, the last result and the resume subscription outlive the runs in a static state.
 */
#include "game/Gameplay/Dialogs/ContentCheckController.h"

#include <fmt/format.h>

#include <exception>
#include <stdexcept>

#include "engine/async/Scheduler.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/time/Clock.h"
#include "game/Backend/Backend.h"
#include "game/Debug.h"
#include "game/Framework/Shortcuts/Router.h"
#include "game/Gameplay/Dialogs/LevelEndPopUp.h"

namespace Vexo {
namespace {

struct CheckState {
    ContentCheckCase currentCheckCase = ContentCheckCase::Initial;
    std::optional<UpdateContentResult> lastResult;
    std::optional<Engine::Event<bool>::Subscription> resume;
};

CheckState& State() {
    static CheckState state;
    return state;
}

void LogIfDebug(std::string_view line) {
    if (Debug::isDebugBuild) Debug::Log(line);
}

// False for a handle that holds no view yet as well as for a view that is no longer valid, so it
// can be asked at any point of the spawn.
bool IsShown(const ViewHandle<IContentCheckPopupView>& view) {
    const View* shown = view.GetView();
    return shown != nullptr && shown->IsValid();
}

}  // namespace

ContentCheckController::ProgressReport::ProgressReport(std::function<void(ProgressReport&)> report)
    : report_(std::move(report)) {
    ++nInstances;
}

// Covers the run that returns early as an extra instance: it does not call Dispose itself, yet
// must be counted out.
ContentCheckController::ProgressReport::~ProgressReport() {
    Dispose();
}

// The value is stored first because OnProgress reads it to decide on the popup. While the view is
// still being spawned the value just stays here, and ShowViewInitialAsync passes it on.
void ContentCheckController::ProgressReport::Report(float value) {
    progressValue = value;
    if (report_) report_(*this);
    if (viewIsPreparingOrShown && view) view->SetLoadingProgress(value);
}

void ContentCheckController::ProgressReport::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    --nInstances;
    if (IsShown(view)) view.Dispose();
}

ContentCheckCase ContentCheckController::CurrentCheckCase() {
    return State().currentCheckCase;
}

void ContentCheckController::SetCurrentCheckCase(CheckCase checkCase) {
    State().currentCheckCase = checkCase;
}

std::optional<UpdateContentResult> ContentCheckController::LastResult() {
    return State().lastResult;
}

void ContentCheckController::SetLastResult(std::optional<UpdateContentResult> result) {
    State().lastResult = result;
}

bool ContentCheckController::ShowsPopupAt(float p) {
    if (!(p + 0.001f < 1.0f)) return false;
    return (p > 0.001f && p + 0.001f < 0.25f) || (p > 0.251f && p + 0.001f < 0.5f) || p > 0.501f;
}

void ContentCheckController::ResetForTests() {
    auto& state = State();
    // Unsubscribing comes first, since replacing the state drops the subscription needed for it.
    if (state.resume) Engine::AppLifecycle::OnApplicationPause().Unsubscribe(*state.resume);
    state = CheckState{};
    ProgressReport::FirstCall = true;
}

// At most one popup is started per run, because viewIsPreparingOrShown stays set once the first
// one begins. The report must be owned by a shared_ptr, as shared_from_this requires.
void ContentCheckController::OnProgress(ProgressReport& report) {
    if (report.viewIsPreparingOrShown || !ShowsPopupAt(report.progressValue)) return;
    report.viewAwaiter = ShowViewInitialAsync(report.shared_from_this());
    report.hasViewAwaiter = true;
}

// Each return to the foreground starts a new check with the initial wording. If a check is still
// alive, the new one ends at its instance count.
void ContentCheckController::SubscribeToResume() {
    State().resume = Engine::AppLifecycle::OnApplicationPause().Subscribe([](bool paused) {
        if (paused) return;
        SetCurrentCheckCase(CheckCase::Initial);
        Router::RunParallel<ContentCheckController>();
    });
}

Task<void> ContentCheckController::RunAsync(CancellationToken token) {
    CancellationSource life(token);
    auto run = std::make_shared<ProgressReport>(&ContentCheckController::OnProgress);
    run->runToken = life.Token();
    // This run is already counted by its constructor, so a lone run sees 1 and goes on, and a
    // second one sees 2 and leaves.
    if (ProgressReport::TooManyInstances()) {
        LogIfDebug("[ContentCheckController] Not Run (extra instance)");
        co_return;
    }
    if (ProgressReport::FirstCall) {
        ProgressReport::FirstCall = false;
        SubscribeToResume();
    }

    std::exception_ptr failure;
    try {
        do {
            run->restartLoop = false;
            run->yesOptionTask = ProgressReport::YesOption::Loading;
            LogIfDebug("[ContentCheckController] Run");
            const double started = Engine::Time::Clock().UnscaledTime();
            // The callback holds the run weakly, so an update that keeps it does not keep the run
            // alive, and a report arriving after the run is gone is dropped.
            const std::weak_ptr<ProgressReport> sink = run;
            const Progress progress = [sink](float value) {
                if (auto report = sink.lock()) report->Report(value);
            };
            auto update = Backend::UpdateContentAsync(progress, {});
            run->result = co_await update;
            // Time adds up over retries without the player's thinking time: updates of 2 s and 1.5
            // s log 3.50 s after the second.
            run->timePassed += Engine::Time::Clock().UnscaledTime() - started;
            LogIfDebug(fmt::format("[ContentCheckController] {} (in {:.2f}s)", ToString(run->result),
                                   run->timePassed));

            switch (run->result) {
                case UpdateContentResult::Success:
                    run->yesOptionTask = ProgressReport::YesOption::FastForward;
                    // With a popup already up, its own step carries on and picks up the new yes
                    // option. Otherwise the question is first asked now, with the update already
                    // done.
                    if (run->viewIsPreparingOrShown) {
                        co_await WaitForPendingStepAsync(run);
                    } else {
                        co_await ShowViewInitialAsync(run);
                    }
                    break;
                case UpdateContentResult::DownloadFailure:
                case UpdateContentResult::UnpackFailure:
                case UpdateContentResult::ParseFailure:
                case UpdateContentResult::ApplyFailure:
                    run->yesOptionTask = ProgressReport::YesOption::Error;
                    if (run->viewIsPreparingOrShown) {
                        co_await WaitForPendingStepAsync(run);
                        // A retry asked for while the failure panel showed runs the update again
                        // at once; its loading bar then follows the new run.
                        if (!run->restartLoop && run->goToErrorAfterLoading) co_await ShowErrorAsync(run);
                    } else if (run->result != UpdateContentResult::DownloadFailure) {
                        // A failed download with no popup open stays silent; the later failures
                        // open the question, and a yes then leads to the failure panel.
                        co_await ShowViewInitialAsync(run);
                    }
                    break;
                case UpdateContentResult::EmptyFile:
                case UpdateContentResult::EmptyConfig:
                    break;
            }
        } while (run->restartLoop);

        if (run->viewIsPreparingOrShown) {
            // A popup still on its way is taken down as soon as it is there; one that could not
            // be made ends the wait with its step.
            auto there = Async::WaitUntil([run] {
                return IsShown(run->view) || !run->hasViewAwaiter || run->viewAwaiter.IsCompleted();
            });
            co_await there;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // Reached after success and failure alike, which is why the exception is kept rather than
    // handled in the catch. The view goes first, then the cancel ends the steps still waiting on
    // it.
    run->Dispose();
    life.Cancel();
    life.Release();
    // The steps still waiting end with the run's token; dropping them here breaks the report's
    // hold on itself.
    run->viewAwaiter = {};
    run->hasViewAwaiter = false;
    run->view = {};

    if (failure) {
        // Only a fault of ours lands here: the update never throws to its caller.
        Debug::LogException(failure);
        run->result = UpdateContentResult::DownloadFailure;
    }
    SetLastResult(run->result);
    // A failure leaves the flag as it was, so the request set by ignoring the failure panel
    // survives, while a retry that succeeds clears it.
    switch (run->result) {
        case UpdateContentResult::Success:
        case UpdateContentResult::EmptyFile:
        case UpdateContentResult::EmptyConfig:
            LevelEndPopUp::MustRunContentCheck = false;
            break;
        default:
            break;
    }
    LogIfDebug("[ContentCheckController] Done");
}

// A retry must end this wait at once: viewAwaiter is then the new loading step, whose bar follows
// an update that starts only after the loop comes round.
Task<void> ContentCheckController::WaitForPendingStepAsync(RunState run) {
    auto pending = Async::WaitUntil(
        [run] { return run->restartLoop || !run->hasViewAwaiter || run->viewAwaiter.IsCompleted(); });
    co_await pending;
}

Task<void> ContentCheckController::ShowViewInitialAsync(RunState run) {
    try {
        // Set before the spawn is awaited, so progress reported meanwhile does not start a second
        // popup.
        run->viewIsPreparingOrShown = true;
        auto spawn = SpawnViewAsync<IContentCheckPopupView>();
        run->view = co_await spawn;
        if (!run->view) throw std::runtime_error("[ContentCheckController] the popup view is missing");
        // Catches up with reports that came in while the view was being made.
        run->view->SetLoadingProgress(run->progressValue);
        run->view->ShowAsk(CurrentCheckCase());
        auto response = run->view->UserResponseAsync(run->runToken);
        if (co_await response) co_await AnswerYesAsync(run);
    } catch (const OperationCanceled&) {
        // The run ended while the popup waited.
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}

Task<void> ContentCheckController::AnswerYesAsync(RunState run) {
    switch (run->yesOptionTask) {
        case ProgressReport::YesOption::Loading:
            co_await ShowLoadingDefaultAsync(run);
            break;
        case ProgressReport::YesOption::FastForward:
            co_await ShowLoadingFastForwardAsync(run);
            break;
        case ProgressReport::YesOption::Error:
            co_await ShowErrorAsync(run);
            break;
    }
}

// Cancellation is caught here because ShowErrorAsync stores this step in viewAwaiter without
// awaiting it. The fast-forward step lets it pass to ShowViewInitialAsync, which catches it.
Task<void> ContentCheckController::ShowLoadingDefaultAsync(RunState run) {
    try {
        if (!run->view) co_return;
        run->view->ShowLoading();
        run->view->StartLoadingBar();
        auto filled =
            Async::WaitUntil([run] { return !run->view || run->view->IsLoadingBarFilled(); }, run->runToken);
        co_await filled;
    } catch (const OperationCanceled&) {
        // The run ended first.
    }
}

Task<void> ContentCheckController::ShowLoadingFastForwardAsync(RunState run) {
    if (!run->view) co_return;
    run->view->ShowLoading();
    run->view->StartLoadingBar();
    // The update is already over, so no further report would fill the bar.
    run->view->SetLoadingProgress(1.0f);
    auto filled =
        Async::WaitUntil([run] { return !run->view || run->view->IsLoadingBarFilled(); }, run->runToken);
    co_await filled;
}

// Reached from a yes answer after a failure, or from RunAsync when a retried update fails again.
// Retry sets restartLoop, which wakes the waiting run, and goToErrorAfterLoading, which brings a
// second failure straight back to this panel once the loading step ends.
Task<void> ContentCheckController::ShowErrorAsync(RunState run) {
    if (!run->view) co_return;
    run->view->ShowFailure();
    run->view->SetFailureCode(run->result);
    Debug::LogException(
        std::runtime_error(fmt::format("ContentCheck failure: code {}", ToString(run->result))));
    auto response = run->view->UserResponseAsync(run->runToken);
    if (co_await response) {
        run->restartLoop = true;
        run->goToErrorAfterLoading = true;
        run->viewAwaiter = ShowLoadingDefaultAsync(run);
        run->hasViewAwaiter = true;
    } else {
        LevelEndPopUp::MustRunContentCheck = true;
    }
}

}  // namespace Vexo
