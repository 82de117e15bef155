/*
 * Keeps frame time, real time and the calendar behind a single replaceable clock. SystemClock
 * measures how long a frame lasted and VirtualClock is told; both hand the length to
 * FrameClock::Advance, which updates the scaled and unscaled totals. Time gives access to the
 * installed clock.
 */
#include "engine/time/Clock.h"

#include <ctime>

namespace Vexo::Engine {
namespace {

std::shared_ptr<IClock>& InstalledClock() {
    static std::shared_ptr<IClock> clock = std::make_shared<SystemClock>();
    return clock;
}

}  // namespace

void FrameClock::Advance(double unscaledSeconds) {
    if (unscaledSeconds < 0.0) unscaledSeconds = 0.0;
    ++frame_;
    unscaledDelta_ = unscaledSeconds;
    unscaledTime_ += unscaledSeconds;
    // The scale applies to this frame's delta alone, so changing it never rescales time already
    // counted. At scale 0.5 a 0.1 s frame adds 0.05 s.
    delta_ = unscaledSeconds * static_cast<double>(timeScale_);
    time_ += delta_;
}

SystemClock::SystemClock() : start_(std::chrono::steady_clock::now()) {}

void SystemClock::BeginFrame() {
    const double now = RealtimeSinceStartup();
    double elapsed = now - lastFrameRealtime_;
    // Stored before the cap, so time cut off a long frame is dropped, not added to the next one: a
    // 2 s stall moves frame time by 1/3 s.
    lastFrameRealtime_ = now;
    if (elapsed > MaxFrameSeconds) elapsed = MaxFrameSeconds;
    Advance(elapsed);
}

double SystemClock::RealtimeSinceStartup() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

DateTime SystemClock::UtcNow() const {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    return DateTime::FromUnixMilliseconds(ms);
}

DateTime SystemClock::Now() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    std::tm utc{};
    localtime_r(&now, &local);
    gmtime_r(&now, &utc);
    // One instant read as local and as UTC parts differs by the zone offset, for example 14:00 -
    // 12:00 = 2 h; UtcNow supplies the milliseconds.
    const auto localParts = DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                                local.tm_hour, local.tm_min, local.tm_sec);
    const auto utcParts = DateTime::FromParts(utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour,
                                              utc.tm_min, utc.tm_sec);
    return UtcNow() + (localParts - utcParts);
}

VirtualClock::VirtualClock(DateTime utcStart) : utc_(utcStart) {}

void VirtualClock::Step(double seconds) {
    AdvanceRealtime(seconds);
    Advance(seconds);
}

void VirtualClock::AdvanceRealtime(double seconds) {
    realtime_ += seconds;
    utc_ = utc_.AddSeconds(seconds);
}

// The reference is borrowed: Install may destroy the clock behind it, so fetch it anew rather than
// keep it.
IClock& Time::Clock() {
    return *InstalledClock();
}

void Time::Install(std::shared_ptr<IClock> clock) {
    InstalledClock() = clock ? std::move(clock) : std::make_shared<SystemClock>();
}

}  // namespace Vexo::Engine
