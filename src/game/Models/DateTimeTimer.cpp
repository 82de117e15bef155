/*
 * Computes a repeating countdown from two saved values, the UTC start and the duration, without a
 * tick: each query compares the start with the clock's current time. IsActive guards the time
 * queries, so a stopped timer gives an empty optional, or 0 from GetIterations. Start and Stop
 * write both values, while ending a pause only lengthens the duration.
 */
#include "game/Models/DateTimeTimer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "engine/data/Json.h"
#include "engine/time/Clock.h"
#include "game/Debug.h"

namespace Vexo {

namespace {

constexpr std::string_view ClassName = "DateTimeTimer";

Engine::DateTime UtcNow() {
    return Engine::Time::Clock().UtcNow();
}

}  // namespace

bool DateTimeTimer::IsActive() const {
    return startTime_.HasValue() && duration_ != 0.0f;
}

std::optional<Engine::DateTime> DateTimeTimer::StartTime() const {
    if (!IsActive()) return std::nullopt;
    return startTime_.Value();
}

std::optional<Engine::DateTime> DateTimeTimer::EndTime() const {
    if (!IsActive()) return std::nullopt;
    // A 10 second duration ends 9.25 seconds after the start by this measure.
    return startTime_.Value().AddSeconds(static_cast<double>(duration_) - 0.75);
}

std::optional<float> DateTimeTimer::Duration() const {
    if (duration_ == 0.0f) return std::nullopt;
    return duration_;
}

std::optional<bool> DateTimeTimer::IsTimeout() const {
    if (!IsActive()) return std::nullopt;
    return UtcNow() > *EndTime();
}

// Callers check IsActive first; a stopped timer has no start to subtract.
float DateTimeTimer::Elapsed() const {
    return static_cast<float>((UtcNow() - startTime_.Value()).TotalSeconds());
}

std::optional<float> DateTimeTimer::Value() const {
    if (!IsActive()) return std::nullopt;
    // The remainder makes the countdown repeat: 70 seconds into a 30 second duration leaves 30 -
    // 10 = 20.
    return std::max(0.0f, duration_ - std::fmod(Elapsed(), duration_));
}

std::optional<int> DateTimeTimer::Iterations() const {
    if (!IsActive()) return std::nullopt;
    return GetIterations(duration_);
}

int DateTimeTimer::GetIterations(float period) const {
    // A zero period would count infinitely many periods; there is nothing to count.
    if (!IsActive() || !(period > 0.0f)) return 0;
    // 70 seconds at a period of 30 give floor(2.33) = 2.
    const double periods = std::floor(static_cast<double>(Elapsed()) / static_cast<double>(period));
    // A garbage start (read as year 1) gives a count far beyond int: pin it.
    if (periods >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    // Converting a double outside the range of int is undefined, so the low end is pinned too.
    if (periods <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(periods);
}

void DateTimeTimer::Start(float seconds) {
    duration_ = seconds;
    startTime_ = SerializableDateTime(UtcNow());
    if (Debug::isDebugBuild) {
        Debug::Log(fmt::format("[{}] {}({}) => this={}", ClassName, "Start", seconds,
                               Engine::Json::Serialize(*this, true, true)));
    }
}

std::optional<float> DateTimeTimer::Stop() {
    // Read before the fields are cleared; afterwards Value would be empty.
    const auto left = Value();
    if (Debug::isDebugBuild) {
        Debug::Log(fmt::format("[{}] {}() => Value={} this={}", ClassName, "Stop",
                               left ? fmt::format("{}", *left) : "",
                               Engine::Json::Serialize(*this, true, true)));
    }
    startTime_ = SerializableDateTime::Empty();
    duration_ = 0.0f;
    return left;
}

DisposableAction DateTimeTimer::Scope(float seconds) {
    // The actions keep a plain this, so the timer must outlive the returned object.
    return DisposableAction::Scope([this, seconds] { Start(seconds); }, [this] { Stop(); });
}

DisposableAction DateTimeTimer::PauseScope() {
    // Shared by both actions: the first stores the moment, the second reads it after PauseScope
    // has returned.
    auto pausedAt = std::make_shared<Engine::DateTime>();
    return DisposableAction::Scope(
        // Whole seconds, as the saved form keeps them.
        [pausedAt] { *pausedAt = SerializableDateTime(UtcNow()).Value(); },
        [this, pausedAt] {
            const double paused = (UtcNow() - *pausedAt).TotalSeconds();
            // The start stays put. A 60 second timer paused at 20 has 40 left; after a 15 second
            // pause, 75 - 35 is still 40.
            duration_ = static_cast<float>(static_cast<double>(duration_) + paused);
        });
}

}  // namespace Vexo
