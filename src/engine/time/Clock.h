#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

#include "engine/time/DateTime.h"

namespace Vexo::Engine {

// The one clock of the game. Frame time (scaled and unscaled) advances once per frame in
// BeginFrame; real time and the calendar are read live. Nothing in the game reads the system
// clock directly: everything asks Time::Clock(), so tests can drive a VirtualClock.
class IClock {
public:
    virtual ~IClock() = default;

    // Scaled seconds since start, as of the current frame.
    virtual double Time() const = 0;
    virtual double DeltaTime() const = 0;
    // Seconds since start, as of the current frame, ignoring the time scale.
    virtual double UnscaledTime() const = 0;
    virtual double UnscaledDeltaTime() const = 0;
    // Seconds since start, read now (changes within a frame on a real clock).
    virtual double RealtimeSinceStartup() const = 0;
    virtual std::int64_t FrameCount() const = 0;

    virtual float TimeScale() const = 0;
    virtual void SetTimeScale(float scale) = 0;

    virtual DateTime UtcNow() const = 0;
    virtual DateTime Now() const = 0;
};

// Frame bookkeeping shared by the real and the virtual clock.
class FrameClock : public IClock {
public:
    double Time() const override { return time_; }
    double DeltaTime() const override { return delta_; }
    double UnscaledTime() const override { return unscaledTime_; }
    double UnscaledDeltaTime() const override { return unscaledDelta_; }
    std::int64_t FrameCount() const override { return frame_; }
    float TimeScale() const override { return timeScale_; }
    void SetTimeScale(float scale) override { timeScale_ = scale < 0.0f ? 0.0f : scale; }

protected:
    // Starts a new frame that lasted `unscaledSeconds` of real time.
    void Advance(double unscaledSeconds);

private:
    double time_ = 0.0;
    double delta_ = 0.0;
    double unscaledTime_ = 0.0;
    double unscaledDelta_ = 0.0;
    std::int64_t frame_ = 0;
    float timeScale_ = 1.0f;
};

// Reads the machine's steady clock and calendar.
class SystemClock final : public FrameClock {
public:
    SystemClock();

    // Starts a frame: frame time advances by the real time since the previous frame, capped
    // so that a long stall (a debugger, a suspended window) does not jump timers too far.
    void BeginFrame();

    double RealtimeSinceStartup() const override;
    DateTime UtcNow() const override;
    DateTime Now() const override;

    static constexpr double MaxFrameSeconds = 1.0 / 3.0;

private:
    std::chrono::steady_clock::time_point start_;
    double lastFrameRealtime_ = 0.0;
};

// A clock that moves only when a test moves it. Real time and the calendar advance together
// with frame time; the calendar can also be set or moved on its own (a player changing the
// device date, a night passing between two launches).
class VirtualClock final : public FrameClock {
public:
    explicit VirtualClock(DateTime utcStart = DateTime::FromParts(2026, 1, 1, 12, 0, 0));

    // Starts one frame lasting `seconds` of real time.
    void Step(double seconds);

    // Moves real time and the calendar without starting a frame.
    void AdvanceRealtime(double seconds);
    void SetUtcNow(DateTime utc) { utc_ = utc; }
    void SetLocalOffset(TimeSpan offset) { localOffset_ = offset; }

    double RealtimeSinceStartup() const override { return realtime_; }
    DateTime UtcNow() const override { return utc_; }
    DateTime Now() const override { return utc_ + localOffset_; }

private:
    double realtime_ = 0.0;
    DateTime utc_;
    TimeSpan localOffset_{};
};

// Access to the installed clock. The application installs a SystemClock at start; tests
// install a VirtualClock. Until something is installed, a SystemClock is used.
class Time {
public:
    static IClock& Clock();
    static void Install(std::shared_ptr<IClock> clock);
};

}  // namespace Vexo::Engine
