/*
 * Serves stored assets by key as tasks, at once or after a set number of frames.
 */
#include "StateServices.h"

#include <stdexcept>

namespace Vexo::Testing {

Task<std::shared_ptr<void>> FakeConfigProvider::LoadCore(std::string_view key, bool) {
    // Counted before the look-up, so a request for an unknown key, which ends in a failed task,
    // counts too.
    ++loads;
    const auto it = assets_.find(key);
    if (it == assets_.end()) {
        return Task<std::shared_ptr<void>>::FromException(
            std::make_exception_ptr(std::runtime_error("no asset " + std::string(key))));
    }
    return Deliver(it->second, delayFrames);
}

Task<std::shared_ptr<void>> FakeConfigProvider::Deliver(std::shared_ptr<void> asset, int frames) {
    if (frames > 0) co_await Async::DelayFrames(frames);
    co_return asset;
}

}  // namespace Vexo::Testing
