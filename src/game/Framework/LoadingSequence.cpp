#include "game/Framework/LoadingSequence.h"

#include <fmt/format.h>

#include <utility>

#include "engine/time/Clock.h"
#include "game/Debug.h"

namespace Vexo {
namespace {

void ReportTo(const std::shared_ptr<IProgress<float>>& sink, float value) {
    if (sink) sink->Report(value);
}

}  // namespace

LoadingSequence& LoadingSequence::Add(PlainStep task) {
    sequence.push_back(LoadingSequenceElement{std::move(task), {}});
    return *this;
}

LoadingSequence& LoadingSequence::Add(ProgressStep task) {
    sequence.push_back(LoadingSequenceElement{{}, std::move(task)});
    return *this;
}

Task<bool> LoadingSequence::ExcecuteAsync(std::shared_ptr<IProgress<float>> progress, CancellationToken token,
                                          bool cancelIfFailed) {
    ReportTo(progress, 0.0f);
    const std::size_t n = sequence.size();
    const float count = static_cast<float>(n);
    for (std::size_t index = 0; index < n; ++index) {
        const std::size_t i = index + 1;
        Debug::Log(fmt::format("[PROF] (LoadingSequence : {0} : {1:.2f})", i,
                               Engine::Time::Clock().RealtimeSinceStartup()));
        // A copy: a step may add to the list while it runs.
        const LoadingSequenceElement element = sequence[index];
        if (element.Task) {
            co_await element.Task();
        } else if (element.ProgressTask) {
            const float start = static_cast<float>(i - 1) / count;
            auto share = Progress<float>::Make(
                [progress, start, count](float p) { ReportTo(progress, start + p / count); });
            const bool succeeded = co_await element.ProgressTask(share, token);
            if (!succeeded && cancelIfFailed) {
                sequence.clear();
                ReportTo(progress, 1.0f);
                co_return false;
            }
        }
        ReportTo(progress, static_cast<float>(i) / count);
    }
    sequence.clear();
    ReportTo(progress, 1.0f);
    co_return true;
}

}  // namespace Vexo
