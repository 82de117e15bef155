#pragma once

#include <functional>

#include "engine/async/Task.h"

namespace Vexo::Engine::Async {

// Resumes at the first frame on which `condition` holds, or once `seconds` of real time have
// passed; answers whether the condition held. Only a cancelled token throws.
Task<bool> WaitUntilFor(std::function<bool()> condition, double seconds, CancellationToken token = {});

}  // namespace Vexo::Engine::Async
