#include "game/Notifications/PushNotifications.h"

namespace Vexo {

namespace {
int inits = 0;
}  // namespace

Task<void> PushNotifications::InitAsync() {
    ++inits;
    return Task<void>::CompletedTask();
}

int PushNotifications::Inits() {
    return inits;
}

}  // namespace Vexo
