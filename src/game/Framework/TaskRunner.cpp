/*
 * Drains a queue of steps one at a time, keeping the current step's cancellation source in `cts_`
 * so that Stop can reach it from outside. The loop tests the queue again after each step, which is
 * how successors queued by a step join the same run.
 */
#include "game/Framework/TaskRunner.h"

#include <fmt/format.h>

#include "game/Debug.h"

namespace Vexo {
namespace {
constexpr std::string_view ClassName = "TaskRunner";
}

TaskRunner& TaskRunner::Add(Step next) {
    queue_.push_back(std::move(next));
    if (Debug::isDebugBuild) Debug::Log(fmt::format("[{0}] Add() => {1}", ClassName, ToString()));
    return *this;
}

TaskRunner& TaskRunner::Replace(Step next) {
    queue_.clear();
    queue_.push_back(std::move(next));
    if (Debug::isDebugBuild) Debug::Log(fmt::format("[{0}] Replace() => {1}", ClassName, ToString()));
    return *this;
}

void TaskRunner::ReleaseSource() {
    // The exchange empties `cts_` before Cancel runs, so a cancellation callback that calls Stop
    // finds no source to cancel twice.
    if (auto source = std::exchange(cts_, std::nullopt)) {
        source->Cancel();
        source->Release();
    }
}

Task<void> TaskRunner::ExcecuteAsync(CancellationToken token) {
    while (!queue_.empty()) {
        // Written before the previous step's source is touched, so it still shows its state.
        if (Debug::isDebugBuild) {
            Debug::Log(fmt::format("[{0}] ExcecuteAsync() => token:{1} {2}", ClassName,
                                   ToText(token.IsCancellationRequested()), ToString()));
        }
        ReleaseSource();
        if (token.IsCancellationRequested()) {
            queue_.clear();
            co_return;
        }
        cts_.emplace(token);
        const CancellationToken stepToken = cts_->Token();
        // Moved out of the queue first, so a step that calls Replace or Stop does not destroy the
        // function it is running from.
        Step step = std::move(queue_.front());
        queue_.pop_front();
        co_await step.Run(stepToken);
    }
    // The release inside the loop happens only when another step follows; this one covers the last
    // step.
    ReleaseSource();
}

void TaskRunner::Stop() {
    queue_.clear();
    ReleaseSource();
    if (Debug::isDebugBuild) Debug::Log("[" + std::string(ClassName) + "] Stop()");
}

std::string TaskRunner::ToString() const {
    std::string steps;
    for (std::size_t i = 0; i < queue_.size(); ++i) {
        if (i > 0) steps += ";\n";
        steps += fmt::format("{0}{1}()", queue_[i].Owner, queue_[i].Name);
    }
    const std::string canceled = cts_ ? ToText(cts_->IsCancellationRequested()) : std::string();
    return fmt::format("[queue:[{0}];\ncts.Canceled={1}]", steps, canceled);
}

}  // namespace Vexo
