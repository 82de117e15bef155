#pragma once

namespace Vexo {

// Local notifications are switched off in this game: scheduling does nothing.
class LocalNotifications {
public:
    static inline bool IsDebugging = false;

    static void ScheduleQuestionsNotification();
};

}  // namespace Vexo
