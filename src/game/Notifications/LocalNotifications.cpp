#include "game/Notifications/LocalNotifications.h"

#include "game/Debug.h"

namespace Vexo {

void LocalNotifications::ScheduleQuestionsNotification() {
    if (IsDebugging) Debug::Log("[LocalNotifications] ScheduleQuestionsNotification() => disabled");
}

void LocalNotifications::ScheduleMissionNotification() {
    // The one trace of a mission step won, switched on or not.
    Debug::Log("[LocalNotifications] ScheduleMissionNotification() => disabled");
}

}  // namespace Vexo
