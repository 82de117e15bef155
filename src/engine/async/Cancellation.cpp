/*
 * Keeps one shared state per cancellation source, holding a flag and the callbacks that wait for
 * it. Tokens add callbacks to that state, and Cancel raises the flag once and then runs what was
 * added. A linked source is a callback on its parent's state that cancels the child, so
 * cancellation travels from parent to child and not back. Each state has its own mutex, and no
 * callback runs while it is held.
 */
#include "engine/async/Cancellation.h"

#include "engine/log/Log.h"

namespace Vexo::Engine {
namespace detail {

// The flag is tested under the lock that Cancel raises it under, so a callback either gets into
// the map in time or is answered 0. Ids start at 1, which leaves 0 free for that answer.
std::uint64_t CancellationState::Add(std::function<void()> callback) {
    std::lock_guard lock(mutex);
    if (cancelled.load(std::memory_order_acquire)) return 0;
    const std::uint64_t id = nextId++;
    callbacks.emplace_hint(callbacks.end(), id, std::move(callback));
    return id;
}

void CancellationState::Remove(std::uint64_t id) {
    std::lock_guard lock(mutex);
    callbacks.erase(id);
}

void CancellationState::Cancel() {
    std::map<std::uint64_t, std::function<void()>> toRun;
    {
        std::lock_guard lock(mutex);
        if (cancelled.exchange(true, std::memory_order_acq_rel)) return;
        // Taken out so that they run unlocked: a callback may then add or remove registrations on
        // this same state without deadlocking.
        toRun.swap(callbacks);
    }
    // Every listener hears the cancellation even if one of them throws.
    for (auto& entry : toRun) {
        try {
            entry.second();
        } catch (const std::exception& e) {
            Log::Write(LogLevel::Exception, std::string("[CancellationSource] ") + e.what());
        }
    }
}

}  // namespace detail

void CancellationRegistration::Dispose() {
    if (auto state = state_.lock()) state->Remove(id_);
    state_.reset();
    id_ = 0;
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!state_) return {};
    const auto id = state_->Add(callback);
    if (id == 0) {
        callback();
        return {};
    }
    return CancellationRegistration(state_, id);
}

CancellationSource::CancellationSource() : state_(std::make_shared<detail::CancellationState>()) {}

CancellationSource::CancellationSource(const CancellationToken& parent) : CancellationSource() {
    LinkTo(parent);
}

CancellationSource CancellationSource::CreateLinked(const CancellationToken& a, const CancellationToken& b) {
    CancellationSource source(a);
    source.LinkTo(b);
    return source;
}

void CancellationSource::LinkTo(const CancellationToken& parent) {
    if (!parent.state_) return;
    // Held weakly, so a long-lived parent doesn't keep its linked children alive.
    std::weak_ptr<detail::CancellationState> weakChild = state_;
    const auto id = parent.state_->Add([weakChild] {
        if (auto child = weakChild.lock()) child->Cancel();
    });
    if (id == 0) {
        state_->Cancel();
        return;
    }
    std::lock_guard lock(state_->mutex);
    state_->parentLinks.emplace_back(parent.state_, id);
}

void CancellationSource::Cancel() {
    state_->Cancel();
}

void CancellationSource::Release() {
    std::vector<std::pair<std::weak_ptr<detail::CancellationState>, std::uint64_t>> links;
    {
        std::lock_guard lock(state_->mutex);
        links.swap(state_->parentLinks);
    }
    // The child's lock is already given up here, so the locks of child and parent are never held
    // together.
    for (auto& [parent, id] : links) {
        if (auto p = parent.lock()) p->Remove(id);
    }
}

}  // namespace Vexo::Engine
