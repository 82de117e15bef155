#pragma once

#include <stdexcept>
#include <string>

#include "engine/async/Progress.h"
#include "engine/async/Task.h"

namespace Vexo {

// A branch of the service start-up ended with an error; the message names the branch and
// the error. The loading screen shows it instead of going on into the game.
class StartupFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The application entry and the service start-up.
class Startup {
public:
    // Merges the progress of the start-up's parallel tasks (game/Startup/ParallelProgressReporter.h).
    class ParallelProgressReporter;

    // Settings, the 23 services, French, then the route to the loading screen. What escapes
    // is logged and shown on screen; the task never fails.
    static Task<void> MainAsync();
    static void InitAppSettings();
    // Complete when it returns.
    static Task<void> RegisterServices();

    // Loads the services' data behind the loading screen in two weighted branches, reporting
    // the combined progress to `progress`. Fails with StartupFailed when a branch failed, once
    // both have ended.
    static Task<void> InitServices(Progress progress);

    // Puts a message on screen over everything, for an error that stops the boot.
    static void ShowFatalError(const std::string& message);
};

}  // namespace Vexo
