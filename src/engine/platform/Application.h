#pragma once

namespace Vexo::Engine {

// The application-wide settings that the platform applies: the main loop paces its frames
// by the target frame rate, the display is kept awake with a sleep time-out of NeverSleep,
// and the loop keeps running while the window is in the background.
class Application {
public:
    static constexpr int NeverSleep = -1;

    static int TargetFrameRate() { return Settings().targetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond) { Settings().targetFrameRate = framesPerSecond; }
    static int SleepTimeout() { return Settings().sleepTimeout; }
    static void SetSleepTimeout(int timeout) { Settings().sleepTimeout = timeout; }
    static bool RunInBackground() { return Settings().runInBackground; }
    static void SetRunInBackground(bool run) { Settings().runInBackground = run; }

private:
    struct Values {
        int targetFrameRate = 60;
        int sleepTimeout = 0;
        bool runInBackground = false;
    };
    static Values& Settings() {
        static Values values;
        return values;
    }
};

}  // namespace Vexo::Engine
