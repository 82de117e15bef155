#pragma once

#include <functional>
#include <string>
#include <tuple>
#include <utility>

#include "engine/async/Scheduler.h"
#include "engine/core/Event.h"
#include "game/Framework/Controller/Controller.h"
#include "game/Gameplay/AsVoidTask.h"

namespace Vexo {

class DateTimeTimer;

// The one countdown of a level. Every timed step (a question, a word pick, a typed word, the
// finishing move, the step-2 game) is raced against it; a run drives the shared countdown of
// the level screen, plays its tick sound, pauses while the gameplay clock is frozen and
// reports the seconds left once a frame. Input: (seconds, tick sound key, empty for none).
// Result: the seconds left at the latest unfrozen frame, kept after the run.
class GameplayTimer final : public Controller<GameplayTimer, float, std::pair<float, std::string>> {
public:
    static constexpr std::string_view TypeName = "GameplayTimer";
    // Every start of the shared countdown adds this much to the asked duration.
    static constexpr float StartMargin = 1.5f;

    Engine::Event<float> OnResultChanged;

    // The level screen's countdown, looked up at each use.
    static DateTimeTimer& Timer();

    // One countdown, not started through the runner: it ends at the time-out, when the shared
    // countdown is stopped, or when `token` is cancelled, which also stops the countdown and
    // the tick sound. Its first report is made before the call returns.
    Task<void> RunAsync(CancellationToken token) override;

    // Races `task` against a countdown of `delay` seconds: (the task finished first, seconds
    // left). The task is never cancelled here: after a time-out it runs on under the token
    // its caller gave it. `onChanged` sees every report and is gone when the race returns.
    static Task<std::pair<bool, float>> WrapTaskAsync(float delay, std::function<void(float)> onChanged,
                                                      Task<void> task, std::string soundKey,
                                                      CancellationToken token);

    // The same for a task with a value: (the task finished first, its value or the default,
    // seconds left).
    template <class T>
    static Task<std::tuple<bool, T, float>> WrapTaskAsync(float delay, std::function<void(float)> onChanged,
                                                          Task<T> task, std::string soundKey,
                                                          CancellationToken token) {
        const Task<void> done = AsVoidTask(task);
        const auto race = WrapTaskAsync(delay, std::move(onChanged), done, std::move(soundKey), token);
        const auto [taskWon, timeLeft] = co_await race;
        if (taskWon) co_return std::tuple<bool, T, float>(true, task.Result(), timeLeft);
        co_return std::tuple<bool, T, float>(false, T{}, timeLeft);
    }

    // "{0}.{1}({2})": a subscriber's class and method with the current Result, for diagnostics.
    std::string FormatSubscriber(std::string_view className, std::string_view methodName) const;
};

}  // namespace Vexo
