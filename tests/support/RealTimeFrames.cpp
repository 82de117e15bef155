/*
 * Alternates virtual frames with short real sleeps until a condition holds or a steady-clock
 * deadline passes.
 */
#include "support/RealTimeFrames.h"

#include <chrono>
#include <thread>

namespace Vexo::Testing {

bool RunFramesUntil(VirtualTime& time, const std::function<bool()>& done, double realSeconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    // The condition is tested before the deadline, so one that already holds gives true without a
    // frame, even with a limit of zero.
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        time.Frame();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

}  // namespace Vexo::Testing
