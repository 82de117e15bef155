#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/async/Progress.h"
#include "engine/async/Task.h"

namespace Vexo {

// Loading steps run one after another under one progress value: each of the n steps owns an
// equal share of the bar. Built, run once and left; a run empties the list.
class LoadingSequence {
public:
    using PlainStep = std::function<Task<void>()>;
    // Receives a progress of its own (its 0..1 maps onto its share) and the run's token; answers
    // whether it succeeded.
    using ProgressStep = std::function<Task<bool>(Progress, CancellationToken)>;

    // Exactly one of the two is set.
    struct LoadingSequenceElement {
        PlainStep Task;
        ProgressStep ProgressTask;
    };

    static constexpr bool IsDebugging = false;
    static constexpr bool NeedArbitraryDelays = false;

    LoadingSequence& Add(PlainStep task);
    LoadingSequence& Add(ProgressStep task);

    // Reports 0, then i/n after step i, and 1 at the end; answers true when every step ran.
    // A progress step that answers false stops the run (false, progress 1) only with
    // `cancelIfFailed`. The token goes to the progress steps only; it is not tested between
    // steps. A step that throws ends the run with its error, and the list is then kept.
    Task<bool> ExcecuteAsync(Progress progress, CancellationToken token = {}, bool cancelIfFailed = false);

    std::size_t Count() const { return sequence_.size(); }

private:
    std::vector<LoadingSequenceElement> sequence_;
};

}  // namespace Vexo
