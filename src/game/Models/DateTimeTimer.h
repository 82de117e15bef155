#pragma once

#include <optional>
#include <tuple>

#include "engine/data/Fields.h"
#include "engine/time/DateTime.h"
#include "game/Framework/Disposables/DisposableAction.h"
#include "game/Models/SerializableDateTime.h"

namespace Vexo {

// A wall-clock countdown that repeats by periods of `duration` seconds from a saved UTC start.
// Saved inside the game state, so it keeps running across launches. Stopped when the start
// is empty or the duration is 0. "Now" is always the current UTC time of the game clock.
class DateTimeTimer {
public:
    bool IsActive() const;
    std::optional<Engine::DateTime> StartTime() const;
    // Three quarters of a second before start + duration, so a countdown shown in whole
    // seconds reads 0 before it ends.
    std::optional<Engine::DateTime> EndTime() const;
    std::optional<float> Duration() const;
    std::optional<bool> IsTimeout() const;
    // Seconds left in the current period: runs down to 0 and starts again at each period.
    std::optional<float> Value() const;
    // Whole periods since the start.
    std::optional<int> Iterations() const;
    // Whole periods of `period` seconds since the start; 0 when stopped.
    int GetIterations(float period) const;

    void Start(float duration);
    // Answers the seconds that were left.
    std::optional<float> Stop();

    // Starts at once; disposing stops.
    DisposableAction Scope(float duration);
    // Disposing adds the seconds passed since the pause began to the duration.
    DisposableAction PauseScope();

    static constexpr auto Fields() {
        return std::make_tuple(Engine::Field("startTime", &DateTimeTimer::startTime_),
                               Engine::Field("duration", &DateTimeTimer::duration_));
    }

private:
    // Seconds since the start, in single precision as the countdown has always computed it.
    float Elapsed() const;

    SerializableDateTime startTime_;
    float duration_ = 0.0f;
};

}  // namespace Vexo
