/*
 * Turns SDL's background, foreground and window events into one paused flag and raises an event
 * when the flag flips. PauseOf classifies an event, and HandleSdlEvent compares the result with
 * the stored flag.
 */
#include "engine/platform/AppLifecycle.h"

#include <SDL.h>

namespace Vexo::Engine {

namespace {

bool& Paused() {
    static bool paused = false;
    return paused;
}

// Whether the event sends the app to the background (true) or brings it back (false); none
// for any other event.
int PauseOf(const SDL_Event& event) {
    switch (event.type) {
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            return 1;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            return 0;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) return 1;
            if (event.window.event == SDL_WINDOWEVENT_RESTORED) return 0;
            return -1;
        default:
            return -1;
    }
}

}  // namespace

Event<bool>& AppLifecycle::OnApplicationPause() {
    static Event<bool> event;
    return event;
}

bool AppLifecycle::IsPaused() {
    return Paused();
}

bool AppLifecycle::HandleSdlEvent(const SDL_Event& event) {
    const int pause = PauseOf(event);
    // Going to the background sends WILLENTER and then DIDENTER: the first flips the flag, the
    // second matches it and is dropped here.
    if (pause < 0 || (pause == 1) == Paused()) return false;
    // Stored before raising, so a listener that asks IsPaused gets the new state.
    Paused() = pause == 1;
    OnApplicationPause().Raise(Paused());
    return true;
}

void AppLifecycle::Reset() {
    Paused() = false;
}

}  // namespace Vexo::Engine
