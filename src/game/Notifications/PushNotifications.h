#pragma once

#include "engine/async/Task.h"

namespace Vexo {

// Push notifications.
//
// Stand-in: the push SDK does not exist on the desktop; it is built by a later issue. The
// start-up completes at once.
class PushNotifications {
public:
    static Task<void> InitAsync();
    static int Inits();
};

}  // namespace Vexo
