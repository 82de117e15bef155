#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/async/Task.h"
#include "game/Backend/UpdateContentResult.h"
#include "game/Framework/Controller/IController.h"
#include "game/Framework/Pooling/ViewHandle.h"
#include "game/Gameplay/Views/IContentCheckPopupView.h"

namespace Vexo {

// Runs the content update in the background and involves the player only when the update shows
// real work, brings new content, or fails after its download: a popup asks whether to wait,
// follows the update on its bar, and tells a failure by its code with retry or ignore. Started
// beside the current screen, never awaited; at most one runs at a time (a second start while
// one is alive ends at once). Its state lives for the whole run of the app.
class ContentCheckController final : public IController<> {
public:
    static constexpr bool IsValueType = true;
    static constexpr std::string_view TypeName = "ContentCheckController";
    static constexpr bool IsDebugging = false;

    using CheckCase = ContentCheckCase;
    class ProgressReport;

    // The wording of the next question; Initial at launch.
    static CheckCase CurrentCheckCase();
    static void SetCurrentCheckCase(CheckCase checkCase);
    // How the last check that ran ended; none until one has.
    static std::optional<UpdateContentResult> LastResult();
    static void SetLastResult(std::optional<UpdateContentResult> result);

    // Whether a report of `value` opens the popup: only values inside the update's steps, never
    // at their boundaries (0, 0.25, 0.5, 1, each with 0.001 either side).
    static bool ShowsPopupAt(float value);

    Task<void> RunAsync(CancellationToken token) override;

    // Tests: the state of a fresh launch, the return-from-background subscription dropped.
    static void ResetForTests();

private:
    using RunState = std::shared_ptr<ProgressReport>;

    static void OnProgress(ProgressReport& report);
    static void SubscribeToResume();
    static Task<void> ShowViewInitialAsync(RunState run);
    static Task<void> AnswerYesAsync(RunState run);
    static Task<void> ShowLoadingDefaultAsync(RunState run);
    static Task<void> ShowLoadingFastForwardAsync(RunState run);
    static Task<void> ShowErrorAsync(RunState run);
    static Task<void> WaitForPendingStepAsync(RunState run);
};

// One run's state and the progress sink handed to the update. It counts the live runs: made at
// the start of a run, released once when the run ends, however it ends.
class ContentCheckController::ProgressReport : public std::enable_shared_from_this<ProgressReport> {
public:
    // What a yes answer runs; it changes as the run learns how the update ended.
    enum class YesOption { Loading, FastForward, Error };

    explicit ProgressReport(std::function<void(ProgressReport&)> report);
    ~ProgressReport();
    ProgressReport(const ProgressReport&) = delete;
    ProgressReport& operator=(const ProgressReport&) = delete;

    void Report(float value);
    // Counts this run out and takes its popup down; a second call does nothing.
    void Dispose();

    static bool TooManyInstances() { return nInstances > 1; }
    static int LiveInstances() { return nInstances; }

    bool restartLoop = false;
    bool goToErrorAfterLoading = false;
    float progressValue = 0.0f;
    double timePassed = 0.0;
    UpdateContentResult result = UpdateContentResult::DownloadFailure;
    bool viewIsPreparingOrShown = false;
    ViewHandle<IContentCheckPopupView> view;
    Task<void> viewAwaiter;
    bool hasViewAwaiter = false;
    YesOption yesOptionTask = YesOption::Loading;
    // Ends the popup's waits once the run is over, so no step outlives it.
    CancellationToken runToken;

private:
    friend class ContentCheckController;
    static inline int nInstances = 0;
    static inline bool FirstCall = true;

    std::function<void(ProgressReport&)> report_;
    bool disposed_ = false;
};

}  // namespace Vexo
