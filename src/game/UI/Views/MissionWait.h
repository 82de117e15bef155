#pragma once

#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/time/DateTime.h"

namespace Vexo {

struct GameLevel;

// The wait before a mission's next step: it runs from the last step played.
class MissionWait {
public:
    // The shared current mission's saved entry (none before its first step) and the rules' wait.
    struct Facts {
        std::shared_ptr<GameLevel> entry;
        Engine::TimeSpan wait;

        // What is left of the wait now, by the clock's UTC time.
        Engine::TimeSpan Remaining() const;
    };

    static Task<Facts> ForCurrentMission();

    // What is left of `wait` after the entry's last play, at `now`; zero without an entry or
    // once the wait is over.
    static Engine::TimeSpan Remaining(const GameLevel* entry, Engine::TimeSpan wait, Engine::DateTime now);
    // The wait as hours, minutes and seconds, two digits each at least ("30:00:00" for 30 h).
    static std::string CountdownText(Engine::TimeSpan remaining);
};

}  // namespace Vexo
