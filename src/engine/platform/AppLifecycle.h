#pragma once

#include "engine/core/Event.h"

union SDL_Event;

namespace Vexo::Engine {

// The application going to the background and coming back, from the platform's events: a
// mobile system's enter-background and enter-foreground, or the desktop window being
// minimised and restored. Each change is raised once, however many events tell of it.
class AppLifecycle {
public:
    // Raised with true when the app goes to the background, false when it returns.
    static Event<bool>& OnApplicationPause();
    static bool IsPaused();

    // Reads one platform event; answers whether it told of a change.
    static bool HandleSdlEvent(const SDL_Event& event);
    // Tests: back to running, without raising anything.
    static void Reset();
};

}  // namespace Vexo::Engine
