/*
 * Sends a series of SDL events through the static AppLifecycle and records each pause and resume
 * it reports.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/AppLifecycle.h"

namespace Vexo::Engine {
namespace {

SDL_Event Of(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

SDL_Event Window(Uint8 what) {
    SDL_Event event = Of(SDL_WINDOWEVENT);
    event.window.event = what;
    return event;
}

TEST(AppLifecycleTest, EachTripToTheBackgroundAndBackIsRaisedOnce) {
    // The state is static and shared by the whole process, so a pause left by an earlier test
    // would swallow the first change.
    AppLifecycle::Reset();
    std::vector<bool> seen;
    const auto subscription =
        AppLifecycle::OnApplicationPause().Subscribe([&](bool paused) { seen.push_back(paused); });

    // A mobile system tells of a trip twice each way; a desktop window by its minimising.
    for (const SDL_Event& event :
         {Of(SDL_APP_WILLENTERBACKGROUND), Of(SDL_APP_DIDENTERBACKGROUND), Of(SDL_APP_WILLENTERFOREGROUND),
          Of(SDL_APP_DIDENTERFOREGROUND), Window(SDL_WINDOWEVENT_FOCUS_LOST),
          Window(SDL_WINDOWEVENT_RESTORED), Window(SDL_WINDOWEVENT_MINIMIZED), Of(SDL_MOUSEMOTION),
          Window(SDL_WINDOWEVENT_RESTORED)}) {
        AppLifecycle::HandleSdlEvent(event);
    }

    // The two background events give one true and the two foreground events one false. Losing
    // focus changes nothing, nor does the restore after it, as the app is not paused. Minimising
    // and the last restore give the second pair.
    EXPECT_EQ(seen, (std::vector<bool>{true, false, true, false}));
    EXPECT_FALSE(AppLifecycle::IsPaused());
    // The listener writes to a local vector, and the event source outlives this test.
    AppLifecycle::OnApplicationPause().Unsubscribe(subscription);
}

}  // namespace
}  // namespace Vexo::Engine
