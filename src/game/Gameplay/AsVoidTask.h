#pragma once

#include "engine/async/Task.h"

namespace Vexo {

// A task that ends with `task` (its failure or cancellation too) but carries no value, so it
// can race in a first-of wait beside tasks of other types.
template <class T>
Task<void> AsVoidTask(Task<T> task) {
    co_await task;
}

inline Task<void> AsVoidTask(Task<void> task) {
    return task;
}

// A task that fails with OperationCanceled once `token` is cancelled and never ends before:
// raced beside others, it ends a first-of wait at the cancellation.
inline Task<void> CancellationOf(const CancellationToken& token) {
    TaskCompletionSource<void> signal;
    token.Register([signal]() mutable { signal.TrySetCanceled(); });
    return signal.Task();
}

}  // namespace Vexo
