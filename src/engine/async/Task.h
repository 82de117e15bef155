#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/async/Cancellation.h"

namespace Vexo::Engine {

template <class T = void>
class Task;

namespace detail {

// What a task leaves behind, shared by the running coroutine (or completion source) and every
// Task handle. Continuations run in the order they were added, on the thread that completes.
class TaskStateBase {
public:
    bool IsDone() const { return done_; }
    const std::exception_ptr& Error() const { return error_; }
    // Whether the error is an OperationCanceled; known without a rethrow when the error was
    // recorded as a cancellation (the common path), else found once and remembered.
    bool IsCanceled() const;

    void AddContinuation(std::coroutine_handle<> handle) { Push(Continuation{handle, {}}); }
    void AddCallback(std::function<void()> callback) {
        if (done_) {
            callback();
            return;
        }
        Push(Continuation{{}, std::move(callback)});
    }

    void SetError(std::exception_ptr error, bool canceled = false) {
        error_ = std::move(error);
        errorKind_ = !error_ ? ErrorKind::None : canceled ? ErrorKind::Canceled : ErrorKind::Unknown;
    }
    void SetCanceled() { SetError(std::make_exception_ptr(OperationCanceled()), true); }
    // Records the exception being handled (inside a catch or unhandled_exception).
    void SetCurrentError();

    void Complete() {
        done_ = true;
        // Most tasks have one awaiter, kept inline; the rest follow in the order they came.
        Continuation first = std::move(first_);
        first_ = {};
        auto more = std::move(more_);
        more_.clear();
        first.Run();
        for (auto& c : more) c.Run();
    }

    void RethrowIfFailed() const {
        if (error_) std::rethrow_exception(error_);
    }

private:
    enum class ErrorKind : std::uint8_t { None, Canceled, NotCanceled, Unknown };

    struct Continuation {
        std::coroutine_handle<> handle;
        std::function<void()> callback;

        bool Empty() const { return !handle && !callback; }
        void Run() {
            if (handle) {
                handle.resume();
            } else if (callback) {
                RunCallback(callback);
            }
        }
    };

    // A callback that throws is logged: it must not keep the task's other awaiters waiting,
    // nor escape a coroutine's final step (which would end the process).
    static void RunCallback(const std::function<void()>& callback) noexcept;

    void Push(Continuation continuation) {
        if (first_.Empty() && more_.empty()) {
            first_ = std::move(continuation);
        } else {
            more_.push_back(std::move(continuation));
        }
    }

    bool done_ = false;
    mutable ErrorKind errorKind_ = ErrorKind::None;
    std::exception_ptr error_;
    Continuation first_;
    std::vector<Continuation> more_;
};

template <class T>
class TaskState : public TaskStateBase {
public:
    void SetValue(T value) { value_.emplace(std::move(value)); }
    const T& Value() const {
        RethrowIfFailed();
        return *value_;
    }

private:
    std::optional<T> value_;
};

template <>
class TaskState<void> : public TaskStateBase {
public:
    void Value() const { RethrowIfFailed(); }
};

template <class T>
struct StateAwaiter {
    std::shared_ptr<TaskState<T>> state;

    bool await_ready() const noexcept { return !state || state->IsDone(); }
    void await_suspend(std::coroutine_handle<> handle) const { state->AddContinuation(handle); }
    T await_resume() const {
        if constexpr (std::is_void_v<T>) {
            if (state) state->Value();
        } else {
            if (!state) return T{};
            return state->Value();
        }
    }
};

// Resumes once the task is done, without rethrowing its error.
struct DoneAwaiter {
    std::shared_ptr<TaskStateBase> state;

    bool await_ready() const noexcept { return !state || state->IsDone(); }
    void await_suspend(std::coroutine_handle<> handle) const { state->AddContinuation(handle); }
    void await_resume() const noexcept {}
};

template <class T>
struct PromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> handle) noexcept {
            // The frame goes first; the state lives on in the Task handles and continuations.
            auto finished = std::move(handle.promise().state);
            handle.destroy();
            finished->Complete();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

    void unhandled_exception() noexcept { state->SetCurrentError(); }
};

template <class T>
struct TaskPromise : PromiseBase<T> {
    Task<T> get_return_object();
    template <class U>
    void return_value(U&& value) {
        this->state->SetValue(T(std::forward<U>(value)));
    }
};

template <>
struct TaskPromise<void> : PromiseBase<void> {
    Task<void> get_return_object();
    void return_void() noexcept {}
};

}  // namespace detail

// An eager task: a coroutine returning Task runs at once, up to its first real suspension,
// before the call returns. A Task is a shared handle: copies see the same outcome, it may be
// awaited any number of times, and the work goes on when every handle is dropped (a task that
// is started and not awaited must be passed to Forget, which logs what it would swallow).
// A default-constructed Task is already completed with the default value.
//
// One await form: `co_await f(args);`. The one exception is a g++ 12 fault: a temporary built
// member by member (the closure of a lambda with captures, a braced aggregate such as `{a, b}`)
// in a statement that also holds a co_await has its members destroyed twice, wherever in the
// statement it stands (a braced list of values does not even compile). Where the statement
// would hold one, build the task in a named variable first and await that:
//     auto done = Async::WaitUntil([s] { return s->IsDone(); }, token);
//     co_await done;
// Named values, calls and temporaries made by a constructor (a string, a shared_ptr copy,
// `{}` for a token or a progress) are safe inside a co_await statement.
template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using ValueType = T;

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}

    template <class U = T>
    requires(!std::is_void_v<U>) static Task FromResult(U value) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->SetValue(std::move(value));
        state->Complete();
        return Task(std::move(state));
    }
    template <class U = T>
    requires std::is_void_v<U>
    static Task CompletedTask() { return Task(); }
    static Task FromException(std::exception_ptr error) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->SetError(std::move(error));
        state->Complete();
        return Task(std::move(state));
    }
    static Task FromCanceled() {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->SetCanceled();
        state->Complete();
        return Task(std::move(state));
    }

    bool IsCompleted() const { return !state_ || state_->IsDone(); }
    bool IsFaulted() const { return state_ && state_->IsDone() && state_->Error() && !state_->IsCanceled(); }
    bool IsCanceled() const { return state_ && state_->IsDone() && state_->IsCanceled(); }
    bool IsCompletedSuccessfully() const { return IsCompleted() && !(state_ && state_->Error()); }
    std::exception_ptr Exception() const { return state_ ? state_->Error() : nullptr; }

    // The result of a completed task; rethrows its error.
    T Result() const {
        if constexpr (std::is_void_v<T>) {
            if (state_) state_->Value();
        } else {
            if (!state_) return T{};
            return state_->Value();
        }
    }

    // Runs `callback` once the task has completed (at once if it has).
    void OnCompleted(std::function<void()> callback) const {
        if (!state_) {
            callback();
            return;
        }
        state_->AddCallback(std::move(callback));
    }

    detail::StateAwaiter<T> operator co_await() const noexcept { return {state_}; }
    // Awaits completion without rethrowing; inspect the task afterwards.
    detail::DoneAwaiter Done() const noexcept { return {state_}; }

    bool operator==(const Task& other) const { return state_ == other.state_; }

private:
    std::shared_ptr<detail::TaskState<T>> state_;
};

namespace detail {
template <class T>
Task<T> TaskPromise<T>::get_return_object() {
    return Task<T>(this->state);
}
inline Task<void> TaskPromise<void>::get_return_object() {
    return Task<void>(this->state);
}
}  // namespace detail

// The producer side of a task that no coroutine runs: a callback, a flag, an event. Copies
// share one task. A promise nobody can keep is broken: when the last copy goes away with the
// task unset, the task ends as cancelled, so the frames awaiting it run their clean-up and free
// themselves instead of waiting for ever. They resume inside that last destructor: an owner
// whose awaiters reach back into it cancels its sources itself first (in OnDestroy, say).
template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : promise_(std::make_shared<Promise>()) {}

    Engine::Task<T> Task() const { return Engine::Task<T>(promise_->state); }
    bool IsCompleted() const { return promise_->state->IsDone(); }

    template <class U = T>
    requires(!std::is_void_v<U>) bool TrySetResult(U value) {
        auto& state = *promise_->state;
        if (state.IsDone()) return false;
        state.SetValue(std::move(value));
        state.Complete();
        return true;
    }
    template <class U = T>
    requires std::is_void_v<U>
    bool TrySetResult() {
        auto& state = *promise_->state;
        if (state.IsDone()) return false;
        state.Complete();
        return true;
    }
    bool TrySetException(std::exception_ptr error) {
        auto& state = *promise_->state;
        if (state.IsDone()) return false;
        state.SetError(std::move(error));
        state.Complete();
        return true;
    }
    bool TrySetCanceled() {
        auto& state = *promise_->state;
        if (state.IsDone()) return false;
        state.SetCanceled();
        state.Complete();
        return true;
    }

private:
    // Shared by the copies of one source (the task handles hold only the state).
    struct Promise {
        std::shared_ptr<detail::TaskState<T>> state = std::make_shared<detail::TaskState<T>>();

        Promise() = default;
        Promise(const Promise&) = delete;
        Promise& operator=(const Promise&) = delete;
        ~Promise() {
            if (state->IsDone()) return;
            state->SetCanceled();
            state->Complete();
        }
    };

    std::shared_ptr<Promise> promise_;
};

}  // namespace Vexo::Engine

namespace Vexo {
using Engine::CancellationSource;
using Engine::CancellationToken;
using Engine::OperationCanceled;
using Engine::Task;
using Engine::TaskCompletionSource;
}  // namespace Vexo
