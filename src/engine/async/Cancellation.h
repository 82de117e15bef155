#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace Vexo::Engine {

// Raised by an awaited operation whose token was cancelled.
class OperationCanceled : public std::exception {
public:
    const char* what() const noexcept override { return "The operation was canceled."; }
};

namespace detail {

struct CancellationState {
    std::atomic<bool> cancelled{false};
    std::mutex mutex;
    // By registration id, so that a wait ending among thousands on one token unregisters in
    // logarithmic time; cancellation runs them in the order they were registered.
    std::map<std::uint64_t, std::function<void()>> callbacks;
    std::uint64_t nextId = 1;

    // Registrations on parent tokens, undone when the source is released.
    std::vector<std::pair<std::weak_ptr<CancellationState>, std::uint64_t>> parentLinks;

    // Adds a callback; answers 0 without adding when already cancelled.
    std::uint64_t Add(std::function<void()> callback);
    void Remove(std::uint64_t id);
    void Cancel();
};

}  // namespace detail

// Undoes one registration of a callback on a token.
class CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(std::weak_ptr<detail::CancellationState> state, std::uint64_t id)
        : state_(std::move(state)), id_(id) {}

    void Dispose();

private:
    std::weak_ptr<detail::CancellationState> state_;
    std::uint64_t id_ = 0;
};

// A view of a cancellation source. The default token can never be cancelled. A token stays
// valid after its source is released: it keeps telling whether it was cancelled.
class CancellationToken {
public:
    CancellationToken() = default;

    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const {
        return state_ && state_->cancelled.load(std::memory_order_acquire);
    }
    bool CanBeCanceled() const { return state_ != nullptr; }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) throw OperationCanceled();
    }

    // Runs `callback` when the token is cancelled, at once if it already is.
    CancellationRegistration Register(std::function<void()> callback) const;

    bool operator==(const CancellationToken& other) const { return state_ == other.state_; }
    // Which source the token views (the same for every copy); null for the default token.
    const void* Identity() const { return state_.get(); }

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : state_(std::move(state)) {}

    std::shared_ptr<detail::CancellationState> state_;
};

// The owner side of cancellation. Copies share one source, so a source can be kept in a map
// and compared by identity. A linked source is cancelled when its parent token is; Release
// unlinks it (the game's Dispose), after which its token still reports its last state.
class CancellationSource {
public:
    CancellationSource();
    explicit CancellationSource(const CancellationToken& parent);
    static CancellationSource CreateLinked(const CancellationToken& a, const CancellationToken& b);

    CancellationToken Token() const { return CancellationToken(state_); }
    bool IsCancellationRequested() const { return state_->cancelled.load(std::memory_order_acquire); }

    void Cancel();
    void Release();

    bool operator==(const CancellationSource& other) const { return state_ == other.state_; }

private:
    void LinkTo(const CancellationToken& parent);

    std::shared_ptr<detail::CancellationState> state_;
};

}  // namespace Vexo::Engine
