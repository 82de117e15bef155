#include "game/Notifications/LocalNotifications.h"

#include "game/Debug.h"

namespace Vexo {

void LocalNotifications::ScheduleQuestionsNotification() {
    if (IsDebugging) Debug::Log("[LocalNotifications] ScheduleQuestionsNotification() => disabled");
}

void LocalNotifications::ScheduleMissionNotification() {
    if (IsDebugging) Debug::Log("[LocalNotifications] ScheduleMissionNotification() => disabled");
}

}  // namespace Vexo
