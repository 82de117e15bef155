#pragma once

#include <functional>
#include <memory>

#include "engine/async/Scheduler.h"
#include "engine/time/Clock.h"

namespace Vexo::Testing {

// Installs a virtual clock for one test and drives frames by hand. On destruction every
// pending wait is cancelled and every tween killed, so no suspended coroutine or running tween
// outlives the test, and the system clock comes back.
class VirtualTime {
public:
    static constexpr double FrameSeconds = 1.0 / 30.0;

    explicit VirtualTime(Engine::DateTime utcStart = Engine::DateTime::FromParts(2026, 1, 1, 12, 0, 0));
    ~VirtualTime();
    VirtualTime(const VirtualTime&) = delete;
    VirtualTime& operator=(const VirtualTime&) = delete;

    Engine::VirtualClock& Clock() { return *clock_; }

    // Runs one frame lasting `seconds`.
    void Frame(double seconds = FrameSeconds);
    void Frames(int count, double seconds = FrameSeconds);
    // Runs frames until `seconds` of frame time have passed.
    void Advance(double seconds, double frameSeconds = FrameSeconds);
    // Runs frames until `done` holds or `maxFrames` ran; answers whether it holds.
    bool RunUntil(const std::function<bool()>& done, int maxFrames = 10000, double seconds = FrameSeconds);

    template <class T>
    bool RunUntilDone(const Task<T>& task, int maxFrames = 10000) {
        return RunUntil([&] { return task.IsCompleted(); }, maxFrames);
    }

private:
    std::shared_ptr<Engine::VirtualClock> clock_;
};

}  // namespace Vexo::Testing
