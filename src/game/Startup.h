#pragma once

#include <stdexcept>
#include <string>

#include "engine/async/Progress.h"
#include "engine/async/Task.h"

namespace Vexo {

struct GameStateLinks;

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
    // Makes every component class that a template names known to the template loader, folder
    // by folder in a fixed order; once per process, before the first template loads.
    static void RegisterTemplateTypes();
    static void InitAppSettings();
    // Complete when it returns. Links the floors first (LinkFloors), and every state of the
    // registered state provider (LinkGameState).
    static Task<void> RegisterServices();
    // Hands the lower floors what they ask of the upper ones, each answered through the
    // services at the time of asking: the ads service's rules to the ad scenarios, the shop's
    // offer to the promotion pack, the boot background's removal and the service start-up to
    // the loading screen, the map screens to the level rules that route back to them; and
    // names the screens the developer tool may start.
    static void LinkFloors();
    // Gives the game states the catalogue of the registered app-config provider, runs the
    // shared questions timer's update on every write of the stock, and shows the shared
    // achievements module's banner for every achievement reached.
    static void LinkGameState(GameStateLinks& links);

    // Loads the services' data behind the loading screen in two weighted branches, reporting
    // the combined progress to `progress`. Fails with StartupFailed when a branch failed, once
    // both have ended.
    static Task<void> InitServices(Progress progress);

    // Puts a message on screen over everything, for an error that stops the boot.
    static void ShowFatalError(const std::string& message);
};

}  // namespace Vexo
