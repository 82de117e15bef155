/*
 * Keeps the hooks sorted as they are added, so running a frame is a plain walk through the list
 * after the scheduler's tick.
 */
#include "engine/core/FrameLoop.h"

#include <algorithm>

#include "engine/async/Scheduler.h"

namespace Vexo::Engine {

FrameLoop& FrameLoop::Main() {
    static FrameLoop loop;
    return loop;
}

FrameLoop::HookId FrameLoop::Add(int order, Hook hook) {
    const HookId id = nextId_++;
    Entry entry{order, id, std::move(hook)};
    // Inserts behind entries of equal order, so hooks sharing an order run in the order they were
    // added.
    auto at = std::upper_bound(hooks_.begin(), hooks_.end(), order,
                               [](int o, const Entry& e) { return o < e.order; });
    hooks_.insert(at, std::move(entry));
    return id;
}

void FrameLoop::Remove(HookId id) {
    std::erase_if(hooks_, [id](const Entry& e) { return e.id == id; });
}

void FrameLoop::RunFrame() {
    Scheduler::Main().Tick();
    // A snapshot, so that a hook may add or remove hooks.
    const auto snapshot = hooks_;
    for (const auto& entry : snapshot) entry.hook();
}

}  // namespace Vexo::Engine
