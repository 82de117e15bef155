/*
 * Runs the queued steps strictly in order, awaiting each before the next starts, and turns their
 * separate progress into one rising value.
 */
#include "game/Framework/LoadingSequence.h"

#include <fmt/format.h>

#include <utility>

#include "engine/time/Clock.h"
#include "game/Debug.h"

namespace Vexo {

LoadingSequence& LoadingSequence::Add(PlainStep task) {
    sequence_.push_back(LoadingSequenceElement{std::move(task), {}});
    return *this;
}

LoadingSequence& LoadingSequence::Add(ProgressStep task) {
    sequence_.push_back(LoadingSequenceElement{{}, std::move(task)});
    return *this;
}

Task<bool> LoadingSequence::ExcecuteAsync(Progress progress, CancellationToken token, bool cancelIfFailed) {
    progress.Report(0.0f);
    // Fixed before the first step, so the shares do not shift if a step adds to the list. With no
    // steps the loop is skipped and nothing is divided by zero.
    const std::size_t n = sequence_.size();
    const float count = static_cast<float>(n);
    for (std::size_t index = 0; index < n; ++index) {
        const std::size_t i = index + 1;
        Debug::Log(fmt::format("[PROF] (LoadingSequence : {0} : {1:.2f})", i,
                               Engine::Time::Clock().RealtimeSinceStartup()));
        // A copy: a step may add to the list while it runs.
        const LoadingSequenceElement element = sequence_[index];
        if (element.Task) {
            co_await element.Task();
        } else if (element.ProgressTask) {
            const float start = static_cast<float>(i - 1) / count;
            // With four steps, the second has start 0.25, so its own 0.5 is reported as 0.25 + 0.5
            // / 4 = 0.375.
            const Progress share = [progress, start, count](float p) { progress.Report(start + p / count); };
            const bool succeeded = co_await element.ProgressTask(share, token);
            if (!succeeded && cancelIfFailed) {
                sequence_.clear();
                progress.Report(1.0f);
                co_return false;
            }
        }
        // Completes the share even if the step reported nothing itself.
        progress.Report(static_cast<float>(i) / count);
    }
    sequence_.clear();
    progress.Report(1.0f);
    co_return true;
}

}  // namespace Vexo
