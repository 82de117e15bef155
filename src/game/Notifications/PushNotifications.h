#pragma once

#include "engine/async/Task.h"

namespace Vexo {

// Push notifications.
//
// Stand-in: the desktop has no push service; the start-up completes at once and no
// notification ever arrives.
class PushNotifications {
public:
    static Task<void> InitAsync();
    static int Inits();
};

}  // namespace Vexo
