#pragma once

#include <string>
#include <string_view>

#include "engine/async/Task.h"

namespace Vexo {

// The extra-time offer after a lost step-2 game: the host offers more seconds for a video,
// then thanks the player. Each wait shows its button and ends at that button's next click;
// the waits end with a cancellation when their token is cancelled.
class IStep2TimeoutView {
public:
    static constexpr std::string_view Name = "Step2TimeoutView";
    // The seconds offered when the backend gave no extra-time scenario.
    static constexpr int DefaultQuantity = 30;

    virtual ~IStep2TimeoutView() = default;

    // True: the offer's text shows and the thanks are hidden; false: the reverse.
    virtual void SetTextState(bool watchVideo) = 0;
    // Labels the watch button with WatchVideoButtonText() and hides the three buttons.
    virtual void UpdateView() = 0;
    virtual Task<void> OnWatchVideoAsync(CancellationToken token) = 0;
    virtual Task<void> OnCancelAsync(CancellationToken token) = 0;
    virtual Task<void> OnContinueAsync(CancellationToken token) = 0;

    // The seconds of the extra-time scenario the backend gave, or DefaultQuantity.
    static int Quantity();
    // "ADS_STEP_2_TIMEOUT" with "_VAL_" replaced by Quantity().
    static std::string WatchVideoButtonText();
};

}  // namespace Vexo
