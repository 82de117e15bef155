/*
 * Serves configuration entries from memory. An unknown key fails through the returned task instead
 * of a throw at the call; a known one arrives after delayFrames frames, or at once when that is
 * zero.
 */
#include "support/StateServices.h"

#include <stdexcept>

namespace Vexo::Testing {

Task<FakeConfigProvider::Entry> FakeConfigProvider::LoadConfigCore(std::string key, Engine::AssetType, bool) {
    // Counted before the lookup, so failed requests count too.
    ++loads;
    const auto it = assets_.find(key);
    if (it == assets_.end()) {
        return Task<Entry>::FromException(std::make_exception_ptr(std::runtime_error("no asset " + key)));
    }
    return Deliver(it->second, delayFrames);
}

Task<FakeConfigProvider::Entry> FakeConfigProvider::Deliver(Entry entry, int frames) {
    if (frames > 0) {
        const auto wait = Async::DelayFrames(frames);
        co_await wait;
    }
    co_return entry;
}

}  // namespace Vexo::Testing
