#pragma once

#include "engine/async/Task.h"
#include "engine/platform/IPushSdk.h"

namespace Vexo {

// Starts the push SDK registered under IPushSdk once per launch, after the tracking-consent
// answer, unless the player switched notifications off in the preferences (then the SDK is
// not touched during the launch).
class PushNotifications {
public:
    static Task<void> InitAsync();
    // Opening a notification changes nothing in the game: it is only logged.
    static void HandleNotificationOpened(const Engine::PushOpenedResult& result);
};

}  // namespace Vexo
