#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/async/Task.h"
#include "engine/core/ToText.h"

namespace Vexo {

// A serial queue of cancellable asynchronous steps. The owner fills the queue and calls
// ExcecuteAsync once; a step may Add more steps or Replace the rest of the queue while it
// runs, so a flow is written as steps that queue their successors. Each step runs with a
// fresh source linked to the ExcecuteAsync token, cancelled as soon as the step is over, so
// whatever a step left running on its token ends with it. One ExcecuteAsync at a time.
class TaskRunner {
public:
    // A step: a function of a token, named after the operation it performs. Owner is the
    // text of the object the step belongs to (empty for a free function).
    struct Step {
        std::function<Task<void>(CancellationToken)> Run;
        std::string Name = "Step";
        std::string Owner;

        Step(std::function<Task<void>(CancellationToken)> run, std::string name = "Step",
             std::string owner = {})
            : Run(std::move(run)), Name(std::move(name)), Owner(std::move(owner)) {}

        // A member coroutine of `owner` as a step; `owner` must outlive the queue.
        template <class TOwner>
        static Step Of(TOwner* owner, Task<void> (TOwner::*method)(CancellationToken), std::string name) {
            return Step(
                [owner, method](CancellationToken token) { return (owner->*method)(std::move(token)); },
                std::move(name), ToText(*owner));
        }
    };

    static constexpr bool IsDebugging = true;

    TaskRunner() = default;
    TaskRunner(const TaskRunner&) = delete;
    TaskRunner& operator=(const TaskRunner&) = delete;

    TaskRunner& Add(Step next);
    // Empties the queue, then appends `next`; the step running now is not touched.
    TaskRunner& Replace(Step next);

    // Runs the queued steps in order until the queue is empty or `token` is found cancelled
    // between steps (a normal end). A step that fails or is cancelled ends the run with its
    // error; the steps behind it stay queued and its source stays until the next run or Stop.
    Task<void> ExcecuteAsync(CancellationToken token);

    // Empties the queue and cancels and releases the current step's source.
    void Stop();

    std::string ToString() const;

private:
    void ReleaseSource();

    std::deque<Step> queue_;
    std::optional<CancellationSource> cts_;
};

}  // namespace Vexo
