#pragma once

namespace Vexo {

// The schedulers of the two local reminders (questions refilled, next mission visit). Both
// are switched off in this game: they schedule nothing, whatever the game state. The mission
// reminder logs that it is disabled each time it is asked for.
class LocalNotifications {
public:
    static inline bool IsDebugging = false;

    static void ScheduleQuestionsNotification();
    static void ScheduleMissionNotification();
};

}  // namespace Vexo
