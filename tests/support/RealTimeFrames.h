#pragma once

#include <functional>

#include "engine/async/Task.h"
#include "support/VirtualTime.h"

namespace Vexo::Testing {

// Runs frames (each polling the HTTP client) until `done` holds, for at most `realSeconds` of
// real time; answers whether it holds. Transfers move in real time, so a frame also lets a
// little real time pass.
bool RunFramesUntil(VirtualTime& time, const std::function<bool()>& done, double realSeconds = 5.0);

template <class T>
bool RunUntilDone(VirtualTime& time, const Task<T>& task, double realSeconds = 5.0) {
    return RunFramesUntil(
        time, [&task] { return task.IsCompleted(); }, realSeconds);
}

}  // namespace Vexo::Testing
